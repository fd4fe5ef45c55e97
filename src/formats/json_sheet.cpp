#include "formats/json_sheet.h"

#include <nlohmann/json.hpp>

#include "console/cp437.h"
#include "formats/json_number.h"

namespace bestiary {

namespace {

using json = nlohmann::ordered_json;

// Sheet texts are code page 437; JSON is UTF-8.
json text(const std::string& cp437Text) { return utf8Of(cp437Text); }

json wounds(const SheetModel& sheet) {
  json rows = json::array();
  for (const SheetWoundRow& row : sheet.wounds) {
    rows.push_back({{"label", row.label}, {"marks", jsonNumber(row.marks)}, {"export_only", row.fileOnly}});
  }
  return rows;
}

json woundEffects(const SheetWoundEffects& effects) {
  return {{"major_above", jsonNumber(effects.majorAbove)},
          {"major_torso_speed_m", jsonNumber(effects.majorTorsoSpeed)},
          {"major_legs_speed_m", jsonNumber(effects.majorLegsSpeed)},
          {"severe_above", jsonNumber(effects.severeAbove)},
          {"crippled_above", jsonNumber(effects.crippledAbove)},
          {"crippled_to", jsonNumber(effects.crippledTo)}};
}

json animal(const SheetAnimal& described) {
  return {{"habitat_number", jsonNumber(described.habitatNumber)},
          {"habitat", text(described.habitat)},
          {"behaviour", text(described.behaviour)},
          {"type", described.type},
          {"subtype", described.subtype},
          {"social", text(described.social)},
          {"number_met", jsonNumber(described.numberMet)},
          {"movement", described.movement}};
}

json sheetObject(const SheetModel& sheet, std::optional<int> seed) {
  json attributes = json::object();
  for (const SheetAttribute& attribute : sheet.attributes) {
    attributes[attribute.name] = {{"value", jsonNumber(attribute.value)},
                                  {"modifier", jsonNumber(attribute.modifier)}};
  }
  json locations = json::array();
  for (const SheetHitLocation& location : sheet.hitLocations) {
    locations.push_back({{"rolls", location.rolls},
                         {"location", location.location},
                         {"penalty", jsonNumber(location.penalty)},
                         {"points", jsonNumber(location.points)}});
  }
  json rolls = json::array();
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    rolls.push_back({{"roll", jsonNumber(roll.roll)}, {"damage", jsonNumber(roll.damage)}});
  }
  json object = {
      {"format_version", 1},
      {"seed", seed ? json(*seed) : json(nullptr)},
      {"title", text(sheet.title)},
      {"name", text(sheet.name)},
      {"profile_code", text(sheet.profileCode)},
      {"mode", sheet.modeLetter},
      {"attributes", attributes},
      {"armour", jsonNumber(sheet.armour)},
      {"armour_points", jsonNumber(sheet.armourPoints)},
      {"move", jsonNumber(sheet.move)},
      {"speed", jsonNumber(sheet.speed)},
      {"weight_kg", jsonNumber(sheet.weightKg)},
      {"weight_shown", {{"value", jsonNumber(sheet.weightShown)}, {"unit", sheet.weightUnit}}},
      {"range", text(sheet.range)},
      {"body_plan", sheet.bodyPlan},
      {"hit_locations", locations},
      {"wounds", wounds(sheet)},
      {"wound_effects", woundEffects(sheet.woundEffects)},
      {"skills", text(sheet.skills)},
      {"abilities", text(sheet.abilities)},
      {"attack", {{"dice", jsonNumber(sheet.attackDice)}, {"label", text(sheet.attackLabel)}, {"rolls", rolls}}},
      {"description", text(sheet.description)},
      {"melee_level", jsonNumber(sheet.meleeLevel)},
  };
  if (sheet.animal) object["animal"] = animal(*sheet.animal);
  return object;
}

}  // namespace

std::string sheetsToJson(const std::vector<SheetModel>& sheets, std::optional<int> seed) {
  if (sheets.size() == 1) return sheetObject(sheets.front(), seed).dump(2) + "\n";
  json array = json::array();
  for (const SheetModel& sheet : sheets) array.push_back(sheetObject(sheet, seed));
  return array.dump(2) + "\n";
}

}  // namespace bestiary
