#pragma once

#include <string>

#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_header.h"
#include "text/numeric_template.h"

namespace bestiary::testing {

// Every number of a sheet, const or not, with what it is and the field the
// screen and the export file print it in, in the order the export file
// prints them. A number the sheet gains belongs here too.
template <typename AnySheet, typename Visit>
void forEachNumber(AnySheet& sheet, Visit visit) {
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    auto& attribute = sheet.attributes[i];
    visit(std::string(attribute.name), attribute.value, sheetField(attributeField(i)));
    visit(std::string(attribute.name) + " modifier", attribute.modifier, sheetField(SheetField::attributeModifier));
  }
  if (sheet.hasArmour) visit("armour", sheet.armour, sheetField(SheetField::armour));
  visit("move", sheet.move, sheetField(SheetField::move));
  visit("weight", sheet.weight, weightField(sheet.weightUnit));
  for (auto& location : sheet.hitLocations) {
    visit(std::string(location.location) + " penalty", location.penalty, sheetField(SheetField::penalty));
    visit(std::string(location.location) + " points", location.points, sheetField(SheetField::points));
  }
  for (auto& wound : sheet.wounds) visit(std::string(woundRowLabel(wound.kind)), wound.marks, sheetField(SheetField::woundMarks));
  auto& effects = sheet.woundEffects;
  const NumericField& effect = sheetField(SheetField::woundEffect);
  visit("major above", effects.majorAbove, effect);
  visit("major torso speed", effects.majorTorsoSpeed, effect);
  visit("major legs speed", effects.majorLegsSpeed, effect);
  visit("severe above", effects.severeAbove, effect);
  visit("crippled above", effects.crippledAbove, effect);
  visit("crippled to", effects.crippledTo, effect);
  const NumericField& damage = sheetField(damageField(sheet.attackDice));
  for (auto& roll : sheet.attackRolls) visit("damage " + std::to_string(roll.roll), roll.damage, damage);
  visit("melee level", sheet.trailer.meleeLevel, sheetField(SheetField::meleeLevel));
}

// A number's value as its field prints it, blanks included: " -0", "+ 0".
inline std::string fieldText(const NumericField& field, float value) {
  std::string text;
  appendFieldText(text, field, value);
  return text;
}
inline std::string fieldText(SheetField field, const SheetNumber& number) {
  return fieldText(sheetField(field), number.value);
}

}  // namespace bestiary::testing
