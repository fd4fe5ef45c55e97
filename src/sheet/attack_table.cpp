/*
 * Works out a creature's damage for each die roll and prints it as a boxed table. buildAttackTable
 * picks one of three fixed layouts by the number of damage dice and stores the dice, label and
 * damages in the Sheet; printAttackTable later finds the same layout again from the Sheet alone,
 * so the build must come first. The layouts are function-local statics, built on first use and
 * shared by both steps.
 */
#include <array>
#include <span>
#include <string>

#include "rules/attribute_modifier.h"
#include "sheet/attack_table.h"
#include "sheet/sheet_number.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/numeric_template.h"

namespace bestiary {

namespace {

// The parts must agree in width: the label cell, one cell per roll and the bars fill 80 columns.
// For one die that is 1 + 12 + 6 * 11 + 1, for three dice 1 + 14 + 16 * 4 + 1. The cell template
// carries its own left bar.
struct AttackLayout {
  float nameWidth;
  float lowestRoll;
  float highestRoll;
  LayoutText topRule;
  LayoutText heading;
  LayoutText headingRule;
  NumericTemplate cell;
  LayoutText bottomRule;
};

const AttackLayout& oneDie() {
  static const AttackLayout layout{
      12, 1, 6,
      LayoutText("┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐"),
      LayoutText("│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │"),
      LayoutText("├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤"),
      NumericTemplate(cp437("│   ###    ")),
      LayoutText("└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘")};
  return layout;
}

const AttackLayout& twoDice() {
  static const AttackLayout layout{
      12, 2, 12,
      LayoutText("┌────────────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┐"),
      LayoutText("│    2D6     │  2  │  3  │  4  │  5  │  6  │  7  │  8  │  9  │ 10  │ 11  │ 12  │"),
      LayoutText("├────────────┼═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════┤"),
      NumericTemplate(cp437("│###  ")),
      LayoutText("└────────────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┘")};
  return layout;
}

const AttackLayout& threeDice() {
  static const AttackLayout layout{
      14, 3, 18,
      LayoutText("┌──────────────┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐"),
      LayoutText("│     3D6      │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │ 9 │10 │11 │12 │13 │14 │15 │16 │17 │18 │"),
      LayoutText("├──────────────┼═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══┤"),
      NumericTemplate(cp437("│## ")),
      LayoutText("└──────────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘")};
  return layout;
}

float damageMultiplier(const std::string& damageType) {
  if (damageType == "cut") return 1.5f;
  if (damageType == "cru") return 1.0f;
  if (damageType == "imp") return 2.0f;
  return 1.0f;
}

}  // namespace

float attackDamageTotal(const CreatureRecord& creature) {
  const float dice = creature.damageDice * 6.0f + creature.damageAdds;
  // Takes the dice at their highest, scales by damage type relative to cutting, then adds the
  // strength modifier unscaled. With 2 dice and 1 add, dice is 13: "cut" keeps 13, "cru" gives 13
  // / 1.5, floored to 8, and "imp" gives 26 / 1.5, floored to 17.
  const float total = attributeModifier(creature.strength) +
                      floorValue(dice * damageMultiplier(creature.damageType) / 1.5f);
  return total < 0 ? 1.0f : total;
}

namespace {

// Damage for one roll: the total scaled by the roll, in the float order each
// layout has always used (one die multiplies first, more dice divide first).
float rollDamage(const AttackLayout& layout, float roll, float total) {
  // Returned directly, since dividing and multiplying back in floats could land just under the
  // total and lose a point to the floor. For a total of 10, a 3 on one die gives 30 / 6 = 5.
  if (roll == layout.highestRoll) return total;
  if (layout.highestRoll == 6) return floorValue(roll * total / 6.0f);
  return floorValue(total / layout.highestRoll * roll);
}

void appendSpaces(std::string& out, float count) {
  // A label wider than its cell makes the count negative, and converting a negative float to
  // size_t is undefined.
  if (count > 0) out.append(static_cast<std::size_t>(count), ' ');
}

void appendNameCell(SheetPrinter& printer, std::string& out, float width, const std::string& label) {
  static const LayoutText kBar("│");
  const float length = static_cast<float>(cp437Length(label));
  // An odd space goes to the right: "Claws" in 12 columns gets 3 spaces before and 4 after.
  const float left = floorValue((width - length) / 2.0f);
  const float right = width - left - length;
  out += kBar.in(printer.encoding());
  appendSpaces(out, left);
  printer.appendText(out, label);
  appendSpaces(out, right);
}

const AttackLayout& layoutFor(float dice) {
  // Anything up to 1 uses the one-die table, and anything above 2, even 4 dice, the three-dice
  // one.
  if (dice > 2) return threeDice();
  if (dice > 1) return twoDice();
  return oneDie();
}

}  // namespace

std::string attackLabelOf(const CreatureRecord& creature) {
  if (creature.attackName != "1") return creature.attackName;
  if (creature.damageType == "cut") return "Claws";
  if (creature.damageType == "cru") return "Crush";
  if (creature.damageType == "imp") return "Teeth";
  return "";
}

const NumericField& attackRollField(float dice) { return layoutFor(dice).cell.field(0); }

void buildAttackTable(const CreatureRecord& creature, Sheet& sheet) {
  const float total = attackDamageTotal(creature);
  const AttackLayout& layout = layoutFor(creature.damageDice);
  // The lowest roll equals the number of dice in the layout (1, 2 or 3), so layoutFor finds the
  // same table from it when printing.
  sheet.attackDice = layout.lowestRoll;
  sheet.attackLabel = utf8Of(attackLabelOf(creature));
  sheet.attackRolls.clear();
  for (float roll = layout.lowestRoll; roll <= layout.highestRoll; roll = roll + 1.0f) {
    sheet.attackRolls.push_back({roll, sheetNumber(layout.cell, 0, rollDamage(layout, roll, total))});
  }
}

void printAttackTable(SheetPrinter& out, const Sheet& sheet) {
  static const LayoutText kBar("│");
  const AttackLayout& layout = layoutFor(sheet.attackDice);
  out.print(layout.topRule, true);
  out.print(layout.heading, true);
  out.print(layout.headingRule, true);
  appendNameCell(out, out.startPiece(), layout.nameWidth, sheet.attackLabel);
  out.endPiece(false);
  // Sized by the roll list's fixed capacity and left unfilled beyond count, so the span must cover
  // only the first count values.
  std::array<float, decltype(sheet.attackRolls)::capacity()> damages;
  std::size_t count = 0;
  for (const SheetAttackRoll& roll : sheet.attackRolls) damages[count++] = roll.damage.value;
  out.printEach(layout.cell, std::span<const float>(damages.data(), count));
  // Each cell draws only its left bar, so this one closes the row.
  out.print(kBar, true);
  // What follows the table decides how its last line ends.
  out.print(layout.bottomRule, false);
}

}  // namespace bestiary
