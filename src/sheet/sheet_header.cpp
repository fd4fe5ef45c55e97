/*
 * Works out the head of the sheet from a creature record and prints it. buildSheetHeader() fills
 * the Sheet and printSheetHeader() prints from that Sheet alone, so building comes first. Both go
 * through the same layouts, each built on first use and kept, and headerField() and weightField()
 * hand out fields of those layouts too. The weight is rounded in kilograms before its unit is
 * chosen, and building and printing both choose the unit from that rounded figure.
 */
#include "sheet/sheet_header.h"

#include <array>
#include <cmath>
#include <string>

#include "rules/attribute_modifier.h"
#include "rules/profile_digit.h"
#include "rules/to_hit.h"
#include "rules/weight.h"
#include "sheet/sheet_number.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/number_text.h"
#include "text/numeric_template.h"

namespace bestiary {

namespace {

// The pound weight in kilograms rounded down to a multiple of step, worked out
// in double and kept as a float like every other sheet value.
float kilogramsDownTo(float weightPounds, double step) {
  // 50 pounds are 22.55 kg; with step 5 that is 4.51 steps, floored to 4, which gives 20.
  return static_cast<float>(std::floor(static_cast<double>(weightPounds) * kKilogramsPerPound / step) * step);
}

// Field 0 of the layout is the attribute's value and field 1 its modifier.
struct AttributeCell {
  std::string_view name;
  NumericTemplate layout;
};

// The order is shared with headerField(), which indexes by it, and with the value arrays in
// buildSheetHeader(). Only the last cell has a closing bar; the others are closed by the bar that
// opens the next cell.
constexpr std::string_view kAttributeCells[4] = {"│ STRENGTH   :###│##", "│ DEXTERITY  : ##│##",
                                                 "│ ENDURANCE  :###│##", "│ INTELLIGENCE##│##│"};
constexpr std::string_view kTopRule =
    "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐";
constexpr std::string_view kSeparator =
    "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤";

const AttributeCell (&attributeCells())[4] {
  // Static, so the field references that headerField() returns into these cells stay valid.
  static const AttributeCell cells[4] = {
      {"strength", NumericTemplate(cp437(kAttributeCells[0]))},
      {"dexterity", NumericTemplate(cp437(kAttributeCells[1]))},
      {"endurance", NumericTemplate(cp437(kAttributeCells[2]))},
      {"intelligence", NumericTemplate(cp437(kAttributeCells[3]))},
  };
  return cells;
}

// The rule, the attribute box's line and the separator as one template of
// lines, for a document.
const NumericTemplate& attributeLines() {
  static const NumericTemplate lines = [] {
    std::string text = cp437(kTopRule) + "\r\n";
    // Joining the cells in order makes the fields run value, modifier, value, modifier;
    // printSheetHeader() fills its eight numbers in the same order.
    for (const std::string_view cell : kAttributeCells) text += cp437(cell);
    text += "\r\n" + cp437(kSeparator) + "\r\n";
    return NumericTemplate::ofLines(text);
  }();
  return lines;
}

const NumericTemplate& armourLayout() {
  static const NumericTemplate layout(cp437("│ ARMOR      :###   "));
  return layout;
}

const NumericTemplate& moveLayout() {
  static const NumericTemplate layout(cp437("│ Move       :###   "));
  return layout;
}

struct WeightUnit {
  std::string_view name;
  NumericTemplate layout;
};

// Expects the weight after displayWeightKg(). The limits belong to the larger unit: 2 kg is shown
// in kilograms and 1000 kg as 1.00 t.
const WeightUnit& weightUnitFor(float weightKg) {
  static const WeightUnit kGrams{"g", NumericTemplate(cp437("│ Weight:#####,.## g"))};
  static const WeightUnit kKilograms{"kg", NumericTemplate(cp437("│ Weight:#####.## kg"))};
  static const WeightUnit kTonnes{"t", NumericTemplate(cp437("│ Weight:#####,.## t"))};
  if (weightKg < 2) return kGrams;
  if (weightKg < 1000) return kKilograms;
  return kTonnes;
}

// The limits must stay equal to those of weightUnitFor(), or the number would be printed beside
// the wrong unit. 1.353 kg becomes 1353 for the gram layout.
float weightInUnit(float weightKg) {
  if (weightKg < 2) return weightKg * 1000.0f;
  if (weightKg < 1000) return weightKg;
  return weightKg / 1000.0f;
}

void printTitle(SheetPrinter& out, const std::string& title) {
  // Half of what the title leaves of 78 columns, rounded to even, with one more column added
  // below. A title of 13 characters leaves 65, half is 32.5, rounded 32, so 33 spaces are written.
  // The length is counted in characters, since the UTF-8 text may have more bytes than that.
  const auto pad = roundToWhole((78.0f - static_cast<float>(cp437Length(title))) * 0.5f);
  std::string& line = out.startPiece();
  // A title over 78 characters can make the pad negative, which would turn into a huge count as a
  // size_t.
  if (pad + 1 > 0) line.append(static_cast<std::size_t>(pad + 1), ' ');
  out.appendText(line, title);
  out.endPiece(true);
}

// The reach right-aligned in ten characters; a longer one pushes the bar out.
void printReachCell(SheetPrinter& out, const std::string& reach) {
  static const LayoutText kOpen("│ Range:");
  static const LayoutText kClose(" │");
  const std::size_t length = cp437Length(reach);
  // The lengths are unsigned, so subtracting a reach longer than ten would wrap round to a huge
  // pad.
  const std::size_t pad = length < 10 ? 10 - length : 0;
  std::string& cell = out.startPiece();
  cell += kOpen.in(out.encoding());
  cell.append(pad, ' ');
  out.appendText(cell, reach);
  cell += kClose.in(out.encoding());
  out.endPiece(true);
}

}  // namespace

const NumericField& headerField(SheetField field) {
  switch (field) {
    case SheetField::armour:
      return armourLayout().field(0);
    case SheetField::move:
      return moveLayout().field(0);
    case SheetField::attributeModifier:
      // The modifier field is two digits wide in all four cells, so the first one answers for them
      // all.
      return attributeCells()[0].layout.field(1);
    default:
      // Needs the four attributes to be consecutive enumerators starting at strength, in the order
      // of the cells. Any other field that reaches this branch would index past them.
      return attributeCells()[static_cast<std::size_t>(field) - static_cast<std::size_t>(SheetField::strength)]
          .layout.field(0);
  }
}

const NumericField& weightField(std::string_view unit) {
  // One weight from each unit's range: 1 kg finds the grams, 2 kg the kilograms and 1000 kg the
  // tonnes. A name that matches none of them gets the kilogram field.
  for (const float kilograms : {1.0f, 2.0f, 1000.0f}) {
    if (weightUnitFor(kilograms).name == unit) return weightUnitFor(kilograms).layout.field(0);
  }
  return weightUnitFor(2).layout.field(0);
}

float displayWeightKg(float weightPounds) {
  float weightKg = static_cast<float>(static_cast<double>(weightPounds) * kKilogramsPerPound);
  // Each step starts again from the pounds but is chosen by the weight the step before it left.
  // 2300 pounds are 1037.3 kg and go to 1035, 1030 and then 1000, which is not above 5000 and
  // stays. Testing the unrounded weight instead would change results near the limits.
  if (weightKg > 20) weightKg = kilogramsDownTo(weightPounds, 5);
  if (weightKg > 150) weightKg = kilogramsDownTo(weightPounds, 10);
  if (weightKg > 1000) weightKg = kilogramsDownTo(weightPounds, 50);
  if (weightKg > 5000) weightKg = kilogramsDownTo(weightPounds, 100);
  return weightKg;
}

void buildSheetHeader(const CreatureRecord& creature, Sheet& sheet) {
  const float strength = floorValue(creature.strength);
  const float dexterity = floorValue(creature.dexterity);
  const float hitPoints = floorValue(creature.hitPoints);
  sheet.name = utf8Of(creature.name);
  sheet.profileCode.clear();
  // Four attributes and two fixed zeros make the six characters. Intelligence goes in as recorded,
  // without the flooring the other three get.
  for (const float digit : {strength, dexterity, hitPoints, creature.intelligence, 0.0f, 0.0f}) {
    sheet.profileCode += profileDigit(digit);
  }
  sheet.title.clear();
  sheet.title.reserve(sheet.name.size() + 3 + sheet.profileCode.size());
  sheet.title.append(sheet.name).append(" - ").append(sheet.profileCode);

  const auto& cells = attributeCells();
  const float values[4] = {strength, dexterity, hitPoints, creature.intelligence};
  // The modifiers are taken from the recorded attributes, not from the floored values shown beside
  // them.
  const float modifiers[4] = {attributeModifier(creature.strength), attributeModifier(creature.dexterity),
                              attributeModifier(creature.hitPoints), attributeModifier(creature.intelligence)};
  for (std::size_t i = 0; i < 4; ++i) {
    sheet.attributes[i] = {cells[i].name, sheetNumber(cells[i].layout, 0, values[i]),
                           sheetNumber(cells[i].layout, 1, modifiers[i])};
  }

  sheet.hasArmour = creature.armour > 0;
  // Without armour the number is left as it was, so readers have to check hasArmour first.
  if (sheet.hasArmour) sheet.armour = sheetNumber(armourLayout(), 0, creature.armour);
  // Rounded separately from the number in the box: armour 2.5 gives 2 points here while the box
  // shows 3.
  sheet.armourPoints = toWhole16(creature.armour);
  sheet.move = sheetNumber(moveLayout(), 0, creature.move);
  sheet.weightKg = displayWeightKg(creature.weight);
  const WeightUnit& unit = weightUnitFor(sheet.weightKg);
  sheet.weightUnit = unit.name;
  sheet.weight = sheetNumber(unit.layout, 0, weightInUnit(sheet.weightKg));
  sheet.range = utf8Of(creature.reach);
  // The reach holds its to-hit number at its end since the creature was loaded.
  sheet.toHit = toHitNumber(creature);
  std::string toHitText;
  appendNumberText(toHitText, sheet.toHit);
  toHitText += '+';
  // Cuts the to-hit number off the end of the reach. The number's text starts with a space when it
  // is not negative, so with a to-hit of 7 the reach "C 7+" leaves "C". A reach that ends
  // otherwise is kept whole.
  sheet.reachCode = sheet.range.ends_with(toHitText) ? sheet.range.substr(0, sheet.range.size() - toHitText.size()) : sheet.range;
}

void printSheetHeader(SheetPrinter& out, const Sheet& sheet) {
  static const LayoutText kTopRuleText(kTopRule);
  static const LayoutText kSeparatorText(kSeparator);
  static const LayoutText kNoArmour("│      No Armor     ");

  printTitle(out, sheet.title);
  // A document takes the rule, the attribute line and the separator as one block of lines; other
  // outputs get them piece by piece, with the line ended after the fourth cell.
  if (out.writesDocument()) {
    std::array<float, 8> values;
    for (std::size_t i = 0; i < 4; ++i) {
      values[2 * i] = sheet.attributes[i].value.value;
      values[2 * i + 1] = sheet.attributes[i].modifier.value;
    }
    out.printLines(attributeLines(), values);
  } else {
    out.print(kTopRuleText, true);
    const auto& cells = attributeCells();
    for (std::size_t i = 0; i < 4; ++i) {
      out.print(cells[i].layout, {sheet.attributes[i].value.value, sheet.attributes[i].modifier.value}, i == 3);
    }
    out.print(kSeparatorText, true);
  }
  if (sheet.hasArmour) {
    out.print(armourLayout(), {sheet.armour.value}, false);
  } else {
    out.print(kNoArmour, false);
  }
  out.print(moveLayout(), {sheet.move.value}, false);
  // Picks the layout by the same rounded kilograms as buildSheetHeader(), so the unit fits the
  // number stored in sheet.weight.
  out.print(weightUnitFor(sheet.weightKg).layout, {sheet.weight.value}, false);
  printReachCell(out, sheet.range);
}

}  // namespace bestiary
