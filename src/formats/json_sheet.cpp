#include "formats/json_sheet.h"

#include <string>
#include <utility>

#include "formats/document_stream.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// Sheet texts are code page 437; JSON is UTF-8.
void text(JsonWriter& json, std::string_view key, std::string_view cp437Text) {
  json.key(key);
  json.string(utf8Of(cp437Text));
}

void number(JsonWriter& json, std::string_view key, float value) {
  json.key(key);
  json.number(value);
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

void hitLocations(JsonWriter& json, const Sheet& sheet) {
  json.key("hit_locations");
  json.beginArray();
  for (const SheetHitLocation& location : sheet.hitLocations) {
    json.beginObject();
    text(json, "rolls", location.rolls);
    text(json, "location", location.location);
    number(json, "penalty", location.penalty.shown);
    number(json, "points", location.points.shown);
    json.endObject();
  }
  json.endArray();
}

void wounds(JsonWriter& json, const Sheet& sheet) {
  json.key("wounds");
  json.beginArray();
  for (const SheetWoundRow& row : sheet.wounds) {
    json.beginObject();
    text(json, "label", row.label);
    number(json, "marks", row.marks.shown);
    json.key("export_only");
    json.boolean(row.fileOnly);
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

void attack(JsonWriter& json, const Sheet& sheet) {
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

void animal(JsonWriter& json, const AnimalDetails& described) {
  json.key("animal");
  json.beginObject();
  number(json, "habitat_number", described.habitatNumber);
  text(json, "habitat", described.habitat);
  text(json, "behaviour", described.behaviour);
  text(json, "type", described.type);
  text(json, "subtype", described.subtype);
  text(json, "social", described.social);
  number(json, "number_met", described.numberMet);
  text(json, "movement", described.movement);
  json.endObject();
}

// One sheet is an object; none or several are an array.
class JsonStream final : public DocumentStream {
 public:
  JsonStream(ByteSink sink, std::optional<int> seed) : DocumentStream(std::move(sink)), seed_(seed) {}

 private:
  void writeHead(const Sheet* first, bool several) override {
    array_ = several || !first;
    if (array_) json_.beginArray();
  }
  void writeSheet(const Sheet& sheet, std::size_t) override { writeJsonSheet(json_, sheet, seed_); }
  void writeTail(bool) override {
    if (array_) json_.endArray();
    bytes() += '\n';
  }

  std::optional<int> seed_;
  JsonWriter json_{bytes()};
  bool array_ = false;
};

}  // namespace

void writeJsonSheet(JsonWriter& json, const Sheet& sheet, std::optional<int> seed) {
  json.beginObject();
  json.key("format_version");
  json.integer(1);
  json.key("seed");
  if (seed) {
    json.integer(*seed);
  } else {
    json.null();
  }
  text(json, "title", sheet.title);
  text(json, "name", sheet.name);
  text(json, "profile_code", sheet.profileCode);
  text(json, "mode", sheet.modeLetter);
  attributes(json, sheet);
  number(json, "armour", sheet.armour.shown);
  number(json, "armour_points", sheet.armourPoints);
  number(json, "move", sheet.move.shown);
  number(json, "speed", sheet.move.value);
  number(json, "weight_kg", sheet.weightKg);
  json.key("weight_shown");
  json.beginObject();
  number(json, "value", sheet.weight.shown);
  text(json, "unit", sheet.weightUnit);
  json.endObject();
  text(json, "range", sheet.range);
  text(json, "body_plan", sheet.bodyPlan);
  hitLocations(json, sheet);
  wounds(json, sheet);
  woundEffects(json, sheet.woundEffects);
  text(json, "skills", sheet.skills);
  text(json, "abilities", sheet.abilities);
  attack(json, sheet);
  text(json, "description", sheet.description);
  number(json, "melee_level", sheet.trailer.meleeLevel.value);
  if (sheet.animal) animal(json, *sheet.animal);
  json.endObject();
}

std::unique_ptr<SheetStreamWriter> openJsonStream(ByteSink sink, std::optional<int> seed) {
  return std::make_unique<JsonStream>(std::move(sink), seed);
}

}  // namespace bestiary
