#include "formats/json_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
#include "text/blanks_trimmed.h"

namespace bestiary {

namespace {

// Sheet texts are UTF-8, written without the blanks the sheet pads names
// with.
void text(JsonWriter& json, std::string_view key, std::string_view utf8) { writeJsonText(json, key, utf8); }

void number(JsonWriter& json, std::string_view key, float value) { json.member(key, value); }

// The sheet's JSON between its values, for a sheet at one depth: keys,
// punctuation, line breaks and indents, each run made once, so that a sheet
// is its runs and its values in turn. Where a list stands before a run, or a
// run opens an element of a list, the run's end (from shortFrom) follows an
// empty list or opens the first element.
struct Run {
  std::uint32_t at = 0;  // in the pool
  std::uint32_t size = 0;
  std::uint32_t shortFrom = 0;
};

struct SheetRuns {
  // Every run, one after another, and room for the last one's copy in
  // blocks of TextCursor::kBlock.
  std::string pool;

  Run head, source, setNumber, setTitle, habitatNumber, habitat, entry, title, name, profileCode, mode;
  Run attributes, attribute, attributeValue, attributeModifier;
  Run armour, armourPoints, move, speed, weightKg, weightShown, weightUnit;
  Run reaches, reach, toHit, bodyPlan;
  Run hitLocations, location, roll, locationName, penalty, points;
  Run wounds, wound, marks, exportOnly;
  Run woundEffects, majorTorsoSpeed, majorLegsSpeed, severeAbove, crippledAbove, crippledTo;
  Run skills, abilities, attackDice, attackLabel, attackRolls, attackRoll, damage, description, meleeLevel;
  Run animal, animalType, subtype, social, numberMet, movement, behaviour;
  Run end, animalEnd;

  // A run is made piece by piece into the pool: start(), its pieces, run().
  SheetRuns& start() {
    runStart_ = shortFrom_ = pool.size();
    return *this;
  }
  SheetRuns& text(std::string_view piece) {
    pool += piece;
    return *this;
  }
  SheetRuns& number(int value) { return text(std::to_string(value)); }
  // A line break and the indent of a depth, two blanks a level.
  SheetRuns& line(int depth) {
    pool += '\n';
    pool.append(2 * static_cast<std::size_t>(depth), ' ');
    return *this;
  }
  // A member's key after another member, and as the first of its object.
  SheetRuns& key(int depth, std::string_view name) { return text(",").firstKey(depth, name); }
  SheetRuns& firstKey(int depth, std::string_view name) { return line(depth).text("\"").text(name).text("\": "); }
  // The run's end alone, from here on, follows an empty list (from the
  // list's closing bracket) or opens a list's first element.
  SheetRuns& shortFromHere() {
    shortFrom_ = pool.size();
    return *this;
  }
  Run run() const {
    return {static_cast<std::uint32_t>(runStart_), static_cast<std::uint32_t>(pool.size() - runStart_),
            static_cast<std::uint32_t>(shortFrom_ - runStart_)};
  }

 private:
  std::size_t runStart_ = 0;
  std::size_t shortFrom_ = 0;
};

// The runs of a sheet object at `depth`, laid out as JsonWriter lays out
// objects and lists, up to the body plan; m is the depth of its members.
void addHeadRuns(SheetRuns& r, int m) {
  r.head = r.start().text("{").firstKey(m, "format_version").number(kJsonFormatVersion).key(m, "seed").run();
  r.source = r.start().key(m, "source").run();
  r.setNumber = r.start().key(m, "set_number").run();
  r.setTitle = r.start().key(m, "set_title").run();
  r.habitatNumber = r.start().key(m, "habitat_number").run();
  r.habitat = r.start().key(m, "habitat").run();
  r.entry = r.start().key(m, "entry").run();
  r.title = r.start().key(m, "title").run();
  r.name = r.start().key(m, "name").run();
  r.profileCode = r.start().key(m, "profile_code").run();
  r.mode = r.start().key(m, "mode").run();
  // An attribute's key is the attribute's name, written between these runs.
  r.attributes = r.start().key(m, "attributes").text("{").line(m + 1).run();
  r.attributeValue = r.start().text(": {").firstKey(m + 2, "value").run();
  r.attributeModifier = r.start().key(m + 2, "modifier").run();
  r.attribute = r.start().line(m + 1).text("},").line(m + 1).run();
  r.armour = r.start().line(m + 1).text("}").line(m).text("}").key(m, "armour").run();
  r.armourPoints = r.start().key(m, "armour_points").run();
  r.move = r.start().key(m, "move").run();
  r.speed = r.start().key(m, "speed").run();
  r.weightKg = r.start().key(m, "weight_kg").run();
  r.weightShown = r.start().key(m, "weight_shown").text("{").firstKey(m + 1, "value").run();
  r.weightUnit = r.start().key(m + 1, "unit").run();
  r.reaches = r.start().line(m).text("}").key(m, "range").text("{").firstKey(m + 1, "reaches").text("[").run();
  r.reach = r.start().text(",").shortFromHere().line(m + 2).run();
  r.toHit = r.start().line(m + 1).shortFromHere().text("]").key(m + 1, "to_hit").run();
  r.bodyPlan = r.start().line(m).text("}").key(m, "body_plan").run();
}

// The runs from the hit locations to the end of a sheet at depth m - 1.
void addBodyRuns(SheetRuns& r, int m) {
  r.hitLocations = r.start().key(m, "hit_locations").text("[").run();
  r.location = r.start().line(m + 1).text("},").shortFromHere().line(m + 1).text("{").firstKey(m + 2, "rolls").text("[").run();
  r.roll = r.start().text(",").shortFromHere().line(m + 3).run();
  r.locationName = r.start().line(m + 2).shortFromHere().text("]").key(m + 2, "location").run();
  r.penalty = r.start().key(m + 2, "penalty").run();
  r.points = r.start().key(m + 2, "points").run();
  r.wounds = r.start().line(m + 1).text("}").line(m).text("]").key(m, "wounds").text("[").run();
  r.wound = r.start().line(m + 1).text("},").shortFromHere().line(m + 1).text("{").firstKey(m + 2, "label").run();
  r.marks = r.start().key(m + 2, "marks").run();
  r.exportOnly = r.start().key(m + 2, "export_only").run();
  r.woundEffects = r.start().line(m + 1).text("}").line(m).shortFromHere().text("]").key(m, "wound_effects").text("{").firstKey(m + 1, "major_above").run();
  r.majorTorsoSpeed = r.start().key(m + 1, "major_torso_speed_m").run();
  r.majorLegsSpeed = r.start().key(m + 1, "major_legs_speed_m").run();
  r.severeAbove = r.start().key(m + 1, "severe_above").run();
  r.crippledAbove = r.start().key(m + 1, "crippled_above").run();
  r.crippledTo = r.start().key(m + 1, "crippled_to").run();
  r.skills = r.start().line(m).text("}").key(m, "skills").run();
  r.abilities = r.start().key(m, "abilities").run();
  r.attackDice = r.start().key(m, "attack").text("{").firstKey(m + 1, "dice").run();
  r.attackLabel = r.start().key(m + 1, "label").run();
  r.attackRolls = r.start().key(m + 1, "rolls").text("[").run();
  r.attackRoll = r.start().line(m + 2).text("},").shortFromHere().line(m + 2).text("{").firstKey(m + 3, "roll").run();
  r.damage = r.start().key(m + 3, "damage").run();
  r.description = r.start().line(m + 2).text("}").line(m + 1).shortFromHere().text("]").line(m).text("}").key(m, "description").run();
  r.meleeLevel = r.start().key(m, "melee_level").run();
  r.animal = r.start().key(m, "animal").text("{").firstKey(m + 1, "encounter_number").run();
  r.animalType = r.start().key(m + 1, "type").run();
  r.subtype = r.start().key(m + 1, "subtype").run();
  r.social = r.start().key(m + 1, "social").run();
  r.numberMet = r.start().key(m + 1, "number_met").run();
  r.movement = r.start().key(m + 1, "movement").run();
  r.behaviour = r.start().key(m + 1, "behaviour").run();
  r.animalEnd = r.start().line(m).text("}").run();
  r.end = r.start().line(m - 1).text("}").run();
}

SheetRuns sheetRuns(int depth) {
  SheetRuns runs;
  runs.pool.reserve(4096);
  addHeadRuns(runs, depth + 1);
  addBodyRuns(runs, depth + 1);
  runs.pool.append(TextCursor::kBlock, '\0');
  return runs;
}

// The runs of sheets at the depths the program writes them (alone, in a
// list, in a group's list), each made when first asked for; a deeper
// sheet's are made for it.
const SheetRuns& sheetRunsAt(int depth, std::optional<SheetRuns>& deeper) {
  switch (depth) {
    case 0: {
      static const SheetRuns runs = sheetRuns(0);
      return runs;
    }
    case 1: {
      static const SheetRuns runs = sheetRuns(1);
      return runs;
    }
    case 2: {
      static const SheetRuns runs = sheetRuns(2);
      return runs;
    }
    default:
      return deeper.emplace(sheetRuns(depth));
  }
}

// A sheet's runs and values in turn, written through a cursor.
class SheetJson {
 public:
  SheetJson(TextCursor& out, KeptJsonNumbers& numbers, const SheetRuns& runs)
      : out_(out), numbers_(numbers), runs_(runs) {}

  void run(const Run& run) { out_.putBlocks(runs_.pool.data() + run.at, run.size); }
  // The run's end alone after an empty list or before a first element.
  void run(const Run& run, bool whole) {
    const std::uint32_t from = whole ? 0 : run.shortFrom;
    out_.putBlocks(runs_.pool.data() + run.at + from, run.size - from);
  }
  void number(float value) {
    out_.room(kJsonNumberRoom);
    char* whole = writeWholeJsonNumber(out_.at(), value);
    out_.moveTo(whole ? whole : numbers_.write(out_.at(), value));
  }
  void whole(long long value) {
    out_.room(kJsonNumberRoom);
    char* to = out_.at();
    const bool small = value >= INT32_MIN && value <= INT32_MAX;
    out_.moveTo(small ? writeWholeNumber(to, static_cast<std::int32_t>(value))
                      : std::to_chars(to, to + kJsonNumberRoom, value).ptr);
  }
  void wholeOrNull(long long value) {
    if (value > 0) {
      whole(value);
    } else {
      null();
    }
  }
  void null() { out_.put("null"); }
  // Sheet texts are UTF-8, written without the blanks the sheet pads names
  // with.
  void text(std::string_view utf8) {
    const bool padded = !utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' ');
    putJsonString(out_, padded ? blanksTrimmed(utf8) : utf8);
  }
  void textOrNull(bool present, std::string_view utf8) {
    if (present) {
      text(utf8);
    } else {
      null();
    }
  }
  void key(std::string_view name) { putJsonString(out_, name); }
  void boolean(bool value) {
    if (value) {
      out_.put("true");
    } else {
      out_.put("false");
    }
  }

 private:
  TextCursor& out_;
  KeptJsonNumbers& numbers_;
  const SheetRuns& runs_;
};

std::string_view sourceOf(const Sheet& sheet) {
  if (sheet.origin.setNumber > 0) return "set";
  if (sheet.animal) return "habitat";
  if (!sheet.origin.profileCode.empty()) return "profile";
  return {};
}

// From the seed to the attributes: the sheet's origin and names.
void writeNames(SheetJson& json, const SheetRuns& runs, const Sheet& sheet, std::optional<int> seed) {
  json.run(runs.head);
  if (seed) {
    json.whole(*seed);
  } else {
    json.null();
  }
  json.run(runs.source);
  json.textOrNull(!sourceOf(sheet).empty(), sourceOf(sheet));
  json.run(runs.setNumber);
  json.wholeOrNull(sheet.origin.setNumber);
  json.run(runs.setTitle);
  json.textOrNull(sheet.origin.setNumber > 0, sheet.origin.setTitle);
  json.run(runs.habitatNumber);
  json.wholeOrNull(sheet.animal ? static_cast<long long>(sheet.animal->habitatNumber) : 0);
  json.run(runs.habitat);
  json.textOrNull(sheet.animal.has_value(), sheet.animal ? std::string_view(sheet.animal->habitat) : "");
  json.run(runs.entry);
  json.wholeOrNull(sheet.origin.entry);
  json.run(runs.title);
  json.text(sheet.title);
  json.run(runs.name);
  json.text(sheet.name);
  json.run(runs.profileCode);
  json.text(sheet.profileCode);
  json.run(runs.mode);
  json.text(sheet.modeLetter);
}

// The attributes, the armour, the move, the weight and the range.
void writeBuild(SheetJson& json, const SheetRuns& runs, const Sheet& sheet) {
  json.run(runs.attributes);
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    const SheetAttribute& attribute = sheet.attributes[i];
    if (i > 0) json.run(runs.attribute);
    json.key(attribute.name);
    json.run(runs.attributeValue);
    json.number(attribute.value.shown);
    json.run(runs.attributeModifier);
    json.number(attribute.modifier.shown);
  }
  json.run(runs.armour);
  json.number(sheet.armour.shown);
  json.run(runs.armourPoints);
  json.number(sheet.armourPoints);
  json.run(runs.move);
  json.number(sheet.move.shown);
  json.run(runs.speed);
  json.number(sheet.move.value);
  json.run(runs.weightKg);
  json.number(sheet.weightKg);
  json.run(runs.weightShown);
  json.number(sheet.weight.shown);
  json.run(runs.weightUnit);
  json.text(sheet.weightUnit);
  json.run(runs.reaches);
  const std::string_view code = sheet.reachCode;
  bool first = true;
  // A code may end in a comma ("C,"): only the reaches between commas count.
  for (std::size_t start = 0; start < code.size();) {
    const auto comma = std::min(code.find(',', start), code.size());
    const std::string_view reach = blanksTrimmed(code.substr(start, comma - start));
    if (!reach.empty()) {
      json.run(runs.reach, !first);
      json.text(reach);
      first = false;
    }
    start = comma + 1;
  }
  json.run(runs.toHit, !first);
  json.number(sheet.toHit);
  json.run(runs.bodyPlan);
  json.text(bodyPlanName(sheet.bodyPlan));
}

// The hit locations, the wounds and their effects.
void writeBody(SheetJson& json, const SheetRuns& runs, const Sheet& sheet) {
  json.run(runs.hitLocations);
  for (std::size_t i = 0; i < sheet.hitLocations.size(); ++i) {
    const SheetHitLocation& location = sheet.hitLocations[i];
    json.run(runs.location, i > 0);
    bool first = true;
    for (int roll = location.firstRoll; roll > 0 && roll <= location.lastRoll; ++roll) {
      json.run(runs.roll, !first);
      json.whole(roll);
      first = false;
    }
    json.run(runs.locationName, !first);
    json.text(location.location);
    json.run(runs.penalty);
    json.number(location.penalty.shown);
    json.run(runs.points);
    json.number(location.points.shown);
  }
  json.run(runs.wounds);
  for (std::size_t i = 0; i < sheet.wounds.size(); ++i) {
    const SheetWoundRow& row = sheet.wounds[i];
    json.run(runs.wound, i > 0);
    json.text(woundRowLabel(row.kind));
    json.run(runs.marks);
    json.number(row.marks.shown);
    json.run(runs.exportOnly);
    json.boolean(row.fileOnly);
  }
  const SheetWoundEffects& effects = sheet.woundEffects;
  json.run(runs.woundEffects, !sheet.wounds.empty());
  json.number(effects.majorAbove.shown);
  json.run(runs.majorTorsoSpeed);
  json.number(effects.majorTorsoSpeed.shown);
  json.run(runs.majorLegsSpeed);
  json.number(effects.majorLegsSpeed.shown);
  json.run(runs.severeAbove);
  json.number(effects.severeAbove.shown);
  json.run(runs.crippledAbove);
  json.number(effects.crippledAbove.shown);
  json.run(runs.crippledTo);
  json.number(effects.crippledTo.shown);
}

// From the skills to the sheet's end: the attack and the animal.
void writeAttackAndAnimal(SheetJson& json, const SheetRuns& runs, const Sheet& sheet) {
  json.run(runs.skills);
  json.text(sheet.skills);
  json.run(runs.abilities);
  json.text(sheet.abilities);
  json.run(runs.attackDice);
  json.number(sheet.attackDice);
  json.run(runs.attackLabel);
  json.text(sheet.attackLabel);
  json.run(runs.attackRolls);
  for (std::size_t i = 0; i < sheet.attackRolls.size(); ++i) {
    json.run(runs.attackRoll, i > 0);
    json.number(sheet.attackRolls[i].roll);
    json.run(runs.damage);
    json.number(sheet.attackRolls[i].damage.shown);
  }
  json.run(runs.description, !sheet.attackRolls.empty());
  json.text(sheet.description);
  json.run(runs.meleeLevel);
  json.number(sheet.trailer.meleeLevel.value);
  if (const auto& animal = sheet.animal) {
    json.run(runs.animal);
    json.number(animal->encounterNumber);
    json.run(runs.animalType);
    json.text(animal->type);
    json.run(runs.subtype);
    json.text(animal->subtype);
    json.run(runs.social);
    json.text(animal->socialWord);
    json.run(runs.numberMet);
    json.number(animal->numberMet);
    json.run(runs.movement);
    json.text(movementName(*animal));
    json.run(runs.behaviour);
    json.text(animal->behaviour);
    json.run(runs.animalEnd);
  }
  json.run(runs.end);
}

// What a sheet's JSON usually takes, made at once.
constexpr std::size_t kJsonSheetRoom = 6 * 1024;

// One sheet is an object unless the caller asked for a list; none or several
// are always an array.
class JsonStream final : public DocumentStream {
 public:
  JsonStream(ByteSink sink, const StreamOptions& options) : DocumentStream(std::move(sink)), options_(options) {}

 private:
  void writeHead(const Sheet* first, bool several) override {
    array_ = options_.list || several || !first;
    if (array_) json_.beginArray();
  }
  void writeSheet(const Sheet& sheet, std::size_t) override { writeJsonSheet(json_, sheet, options_.seed); }
  void writeTail(bool) override {
    if (array_) json_.endArray();
    bytes() += '\n';
  }

  StreamOptions options_;
  JsonWriter json_{bytes()};
  bool array_ = false;
};

}  // namespace

void writeJsonText(JsonWriter& json, std::string_view key, std::string_view utf8) {
  json.member(key, blanksTrimmed(utf8));
}

void writeJsonSeed(JsonWriter& json, std::optional<int> seed) {
  json.key("format_version");
  json.integer(kJsonFormatVersion);
  json.key("seed");
  if (seed) {
    json.integer(*seed);
  } else {
    json.null();
  }
}

void writeJsonAnimalKind(JsonWriter& json, const AnimalDetails& described) {
  text(json, "type", described.type);
  text(json, "subtype", described.subtype);
  text(json, "social", described.socialWord);
  number(json, "number_met", described.numberMet);
  text(json, "movement", movementName(described));
}

void writeJsonWeight(JsonWriter& json, const Sheet& sheet) {
  number(json, "weight_kg", sheet.weightKg);
  json.key("weight_shown");
  json.beginObject();
  number(json, "value", sheet.weight.shown);
  text(json, "unit", sheet.weightUnit);
  json.endObject();
}

void writeJsonWounds(JsonWriter& json, const Sheet& sheet) {
  json.key("wounds");
  json.beginArray();
  for (const SheetWoundRow& row : sheet.wounds) {
    json.beginObject();
    text(json, "label", woundRowLabel(row.kind));
    number(json, "marks", row.marks.shown);
    json.key("export_only");
    json.boolean(row.fileOnly);
    json.endObject();
  }
  json.endArray();
}

void writeJsonAttack(JsonWriter& json, const Sheet& sheet) {
  json.key("attack");
  json.beginObject();
  number(json, "dice", sheet.attackDice);
  text(json, "label", sheet.attackLabel);
  json.key("rolls");
  json.beginArray();
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    json.beginObject();
    number(json, "roll", roll.roll);
    number(json, "damage", roll.damage.shown);
    json.endObject();
  }
  json.endArray();
  json.endObject();
}

void writeJsonSheet(JsonWriter& json, const Sheet& sheet, std::optional<int> seed) {
  std::optional<SheetRuns> deeper;
  const SheetRuns& runs = sheetRunsAt(json.beginOwnValue(), deeper);
  TextCursor out(json.output(), kJsonSheetRoom);
  SheetJson sheetJson(out, json.numbers(), runs);
  writeNames(sheetJson, runs, sheet, seed);
  writeBuild(sheetJson, runs, sheet);
  writeBody(sheetJson, runs, sheet);
  writeAttackAndAnimal(sheetJson, runs, sheet);
}

std::unique_ptr<SheetStreamWriter> openJsonStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<JsonStream>(std::move(sink), options);
}

}  // namespace bestiary
