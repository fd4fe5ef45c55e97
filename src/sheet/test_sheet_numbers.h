#pragma once

#include <string>

#include "sheet/sheet.h"

namespace bestiary::testing {

// Every number of a sheet, const or not, with what it is, in the order the
// export file prints them. A number the sheet gains belongs here too.
template <typename AnySheet, typename Visit>
void forEachNumber(AnySheet& sheet, Visit visit) {
  for (auto& attribute : sheet.attributes) {
    visit(std::string(attribute.name), attribute.value);
    visit(std::string(attribute.name) + " modifier", attribute.modifier);
  }
  if (sheet.hasArmour) visit("armour", sheet.armour);
  visit("move", sheet.move);
  visit("weight", sheet.weight);
  for (auto& location : sheet.hitLocations) {
    visit(std::string(location.location) + " penalty", location.penalty);
    visit(std::string(location.location) + " points", location.points);
  }
  for (auto& wound : sheet.wounds) visit(std::string(wound.label), wound.marks);
  auto& effects = sheet.woundEffects;
  visit("major above", effects.majorAbove);
  visit("major torso speed", effects.majorTorsoSpeed);
  visit("major legs speed", effects.majorLegsSpeed);
  visit("severe above", effects.severeAbove);
  visit("crippled above", effects.crippledAbove);
  visit("crippled to", effects.crippledTo);
  for (auto& roll : sheet.attackRolls) visit("damage " + std::to_string(roll.roll), roll.damage);
  visit("melee level", sheet.trailer.meleeLevel);
}

}  // namespace bestiary::testing
