#include "formats/json_sheet.h"

#include <algorithm>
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

void wholeOrNull(JsonWriter& json, std::string_view key, long long value) {
  json.key(key);
  if (value > 0) {
    json.integer(value);
  } else {
    json.null();
  }
}

void textOrNull(JsonWriter& json, std::string_view key, bool present, std::string_view utf8) {
  if (present) {
    text(json, key, utf8);
  } else {
    json.key(key);
    json.null();
  }
}

void attributes(JsonWriter& json, const Sheet& sheet) {
  json.key("attributes");
  json.beginObject();
  for (const SheetAttribute& attribute : sheet.attributes) {
    json.key(attribute.name);
    json.beginObject();
    number(json, "value", attribute.value.shown);
    number(json, "modifier", attribute.modifier.shown);
    json.endObject();
  }
  json.endObject();
}

void range(JsonWriter& json, const Sheet& sheet) {
  json.key("range");
  json.beginObject();
  json.key("reaches");
  json.beginArray();
  const std::string_view code = sheet.reachCode;
  // A code may end in a comma ("C,"): only the reaches between commas count.
  for (std::size_t start = 0; start < code.size();) {
    const auto comma = std::min(code.find(',', start), code.size());
    const std::string_view reach = blanksTrimmed(code.substr(start, comma - start));
    if (!reach.empty()) json.string(reach);
    start = comma + 1;
  }
  json.endArray();
  number(json, "to_hit", sheet.toHit);
  json.endObject();
}

void hitLocations(JsonWriter& json, const Sheet& sheet) {
  json.key("hit_locations");
  json.beginArray();
  for (const SheetHitLocation& location : sheet.hitLocations) {
    json.beginObject();
    json.key("rolls");
    json.beginArray();
    for (int roll = location.firstRoll; roll > 0 && roll <= location.lastRoll; ++roll) json.integer(roll);
    json.endArray();
    text(json, "location", location.location);
    number(json, "penalty", location.penalty.shown);
    number(json, "points", location.points.shown);
    json.endObject();
  }
  json.endArray();
}

void woundEffects(JsonWriter& json, const SheetWoundEffects& effects) {
  json.key("wound_effects");
  json.beginObject();
  number(json, "major_above", effects.majorAbove.shown);
  number(json, "major_torso_speed_m", effects.majorTorsoSpeed.shown);
  number(json, "major_legs_speed_m", effects.majorLegsSpeed.shown);
  number(json, "severe_above", effects.severeAbove.shown);
  number(json, "crippled_above", effects.crippledAbove.shown);
  number(json, "crippled_to", effects.crippledTo.shown);
  json.endObject();
}

void animal(JsonWriter& json, const AnimalDetails& described) {
  json.key("animal");
  json.beginObject();
  number(json, "encounter_number", described.encounterNumber);
  writeJsonAnimalKind(json, described);
  text(json, "behaviour", described.behaviour);
  json.endObject();
}

std::string_view sourceOf(const Sheet& sheet) {
  if (sheet.origin.setNumber > 0) return "set";
  if (sheet.animal) return "habitat";
  if (!sheet.origin.profileCode.empty()) return "profile";
  return {};
}

void origin(JsonWriter& json, const Sheet& sheet) {
  textOrNull(json, "source", !sourceOf(sheet).empty(), sourceOf(sheet));
  wholeOrNull(json, "set_number", sheet.origin.setNumber);
  textOrNull(json, "set_title", sheet.origin.setNumber > 0, sheet.origin.setTitle);
  wholeOrNull(json, "habitat_number", sheet.animal ? static_cast<long long>(sheet.animal->habitatNumber) : 0);
  textOrNull(json, "habitat", sheet.animal.has_value(), sheet.animal ? sheet.animal->habitat : "");
  wholeOrNull(json, "entry", sheet.origin.entry);
}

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
  json.beginObject();
  writeJsonSeed(json, seed);
  origin(json, sheet);
  text(json, "title", sheet.title);
  text(json, "name", sheet.name);
  text(json, "profile_code", sheet.profileCode);
  text(json, "mode", sheet.modeLetter);
  attributes(json, sheet);
  number(json, "armour", sheet.armour.shown);
  number(json, "armour_points", sheet.armourPoints);
  number(json, "move", sheet.move.shown);
  number(json, "speed", sheet.move.value);
  writeJsonWeight(json, sheet);
  range(json, sheet);
  text(json, "body_plan", bodyPlanName(sheet.bodyPlan));
  hitLocations(json, sheet);
  writeJsonWounds(json, sheet);
  woundEffects(json, sheet.woundEffects);
  text(json, "skills", sheet.skills);
  text(json, "abilities", sheet.abilities);
  writeJsonAttack(json, sheet);
  text(json, "description", sheet.description);
  number(json, "melee_level", sheet.trailer.meleeLevel.value);
  if (sheet.animal) animal(json, *sheet.animal);
  json.endObject();
}

std::unique_ptr<SheetStreamWriter> openJsonStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<JsonStream>(std::move(sink), options);
}

}  // namespace bestiary
