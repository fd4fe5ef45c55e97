#include <string>

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/numeric_template.h"
#include "rules/attribute_modifier.h"
#include "sheet/attack_table.h"
#include "sheet/sheet_model.h"

namespace bestiary {

namespace {

struct AttackLayout {
  float nameWidth;
  float lowestRoll;
  float highestRoll;
  std::string topRule;
  std::string heading;
  std::string headingRule;
  NumericTemplate cell;
  std::string bottomRule;
};

const AttackLayout& oneDie() {
  static const AttackLayout layout{
      12, 1, 6,
      cp437("┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐"),
      cp437("│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │"),
      cp437("├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤"),
      NumericTemplate(cp437("│   ###    ")),
      cp437("└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘")};
  return layout;
}

const AttackLayout& twoDice() {
  static const AttackLayout layout{
      12, 2, 12,
      cp437("┌────────────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┐"),
      cp437("│    2D6     │  2  │  3  │  4  │  5  │  6  │  7  │  8  │  9  │ 10  │ 11  │ 12  │"),
      cp437("├────────────┼═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════┤"),
      NumericTemplate(cp437("│###  ")),
      cp437("└────────────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┘")};
  return layout;
}

const AttackLayout& threeDice() {
  static const AttackLayout layout{
      14, 3, 18,
      cp437("┌──────────────┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐"),
      cp437("│     3D6      │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │ 9 │10 │11 │12 │13 │14 │15 │16 │17 │18 │"),
      cp437("├──────────────┼═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══┤"),
      NumericTemplate(cp437("│## ")),
      cp437("└──────────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘")};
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
  const float total = attributeModifier(creature.strength) +
                      floorValue(dice * damageMultiplier(creature.damageType) / 1.5f);
  return total < 0 ? 1.0f : total;
}

namespace {

// Damage for one roll: the total scaled by the roll, in the float order each
// layout has always used (one die multiplies first, more dice divide first).
float rollDamage(const AttackLayout& layout, float roll, float total) {
  if (roll == layout.highestRoll) return total;
  if (layout.highestRoll == 6) return floorValue(roll * total / 6.0f);
  return floorValue(total / layout.highestRoll * roll);
}

// An unknown damage type keeps the label of the previous sheet.
std::string spaces(float count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

std::string nameCell(float width, const std::string& label) {
  static const std::string kBar = cp437("│");
  const float length = static_cast<float>(label.size());
  const float left = floorValue((width - length) / 2.0f);
  const float right = width - left - length;
  return kBar + spaces(left) + label + spaces(right);
}

}  // namespace

void updateAttackLabel(const CreatureRecord& creature, std::string& label) {
  if (creature.damageType == "cut") label = "Claws";
  if (creature.damageType == "cru") label = "Crush";
  if (creature.damageType == "imp") label = "Teeth";
  if (creature.attackName != "1") label = creature.attackName;
}

void printAttackTable(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                      SheetModel* model) {
  static const std::string kBar = cp437("│");
  const float total = attackDamageTotal(creature);
  const AttackLayout& layout = creature.damageDice > 2   ? threeDice()
                               : creature.damageDice > 1 ? twoDice()
                                                         : oneDie();
  out.print(layout.topRule, true);
  out.print(layout.heading, true);
  out.print(layout.headingRule, true);

  updateAttackLabel(creature, values.attackLabel);
  out.print(nameCell(layout.nameWidth, values.attackLabel), false);
  if (model) {
    model->attackDice = layout.lowestRoll;
    model->attackLabel = values.attackLabel;
  }
  for (float roll = layout.lowestRoll; roll <= layout.highestRoll; roll = roll + 1.0f) {
    const float damage = rollDamage(layout, roll, total);
    out.print(layout.cell, {damage}, false);
    if (model) model->attackRolls.push_back(SheetAttackRoll{roll, static_cast<float>(shownNumber(damage))});
  }
  out.print(kBar, true);
  // What follows the table decides how its last line ends.
  out.print(layout.bottomRule, false);
}

}  // namespace bestiary
