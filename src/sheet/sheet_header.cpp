#include <cmath>
#include <string>

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/numeric_template.h"
#include "encounter/profile_digit.h"
#include "sheet/sheet_header.h"

namespace bestiary {

namespace {

// The pound weight in kilograms rounded down to a multiple of step, worked out
// in double and kept as a float like every other sheet value.
float kilogramsDownTo(float weightPounds, double step) {
  return static_cast<float>(std::floor(static_cast<double>(weightPounds) * 0.451 / step) * step);
}

void printTitle(OutputChannels& out, const std::string& title) {
  const auto pad = roundToWhole((78.0f - static_cast<float>(title.size())) * 0.5f);
  const std::string lead = pad + 1 > 0 ? std::string(pad + 1, ' ') : std::string();
  out.print(lead + title, true);
}

void printAttributeRow(OutputChannels& out, const CreatureRecord& creature, const SheetValues& values) {
  static const std::string kStrength = cp437("│ STRENGTH   :###│##");
  static const std::string kDexterity = cp437("│ DEXTERITY  : ##│##");
  static const std::string kEndurance = cp437("│ ENDURANCE  :###│##");
  static const std::string kIntelligence = cp437("│ INTELLIGENCE##│##│");
  out.print(formatTemplate(kStrength, {values.sheetStrength, attributeModifier(creature.strength)}), false);
  out.print(formatTemplate(kDexterity, {values.sheetDexterity, attributeModifier(creature.dexterity)}), false);
  out.print(formatTemplate(kEndurance, {values.sheetHitPoints, attributeModifier(creature.hitPoints)}), false);
  out.print(formatTemplate(kIntelligence, {creature.intelligence, attributeModifier(creature.intelligence)}),
            true);
}

std::string armourCell(float armour) {
  static const std::string kArmour = cp437("│ ARMOR      :###   ");
  static const std::string kNoArmour = cp437("│      No Armor     ");
  return armour > 0 ? formatTemplate(kArmour, {armour}) : kNoArmour;
}

std::string weightCell(float weightPounds) {
  static const std::string kGrams = cp437("│ Weight:#####,.## g");
  static const std::string kKilograms = cp437("│ Weight:#####.## kg");
  static const std::string kTonnes = cp437("│ Weight:#####,.## t");
  const float weightKg = displayWeightKg(weightPounds);
  if (weightKg < 2) return formatTemplate(kGrams, {weightKg * 1000.0f});
  if (weightKg < 1000) return formatTemplate(kKilograms, {weightKg});
  return formatTemplate(kTonnes, {weightKg / 1000.0f});
}

// The reach right-aligned in ten characters; a longer one pushes the bar out.
std::string reachCell(const std::string& reach) {
  static const std::string kOpen = cp437("│ Range:");
  static const std::string kClose = cp437(" │");
  const std::size_t pad = reach.size() < 10 ? 10 - reach.size() : 0;
  return kOpen + std::string(pad, ' ') + reach + kClose;
}

void printSecondRow(OutputChannels& out, const CreatureRecord& creature) {
  static const std::string kMove = cp437("│ Move       :###   ");
  out.print(armourCell(creature.armour), false);
  out.print(formatTemplate(kMove, {creature.move}), false);
  out.print(weightCell(creature.weight), false);
  out.print(reachCell(creature.reach), true);
}

}  // namespace

float displayWeightKg(float weightPounds) {
  float weightKg = static_cast<float>(static_cast<double>(weightPounds) * 0.451);
  if (weightKg > 20) weightKg = kilogramsDownTo(weightPounds, 5);
  if (weightKg > 150) weightKg = kilogramsDownTo(weightPounds, 10);
  if (weightKg > 1000) weightKg = kilogramsDownTo(weightPounds, 50);
  if (weightKg > 5000) weightKg = kilogramsDownTo(weightPounds, 100);
  return weightKg;
}

void printSheetHeader(OutputChannels& out, const CreatureRecord& creature, SheetValues& values) {
  static const std::string kTopRule =
      cp437("┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐");
  static const std::string kSeparator =
      cp437("├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤");

  values.sheetTitle = creature.name + " - " + values.profileCode;
  // The screen is cleared even for the export: later rows rely on column 1.
  out.screen().clearScreen();
  printTitle(out, values.sheetTitle);
  out.print(kTopRule, true);
  printAttributeRow(out, creature, values);
  out.print(kSeparator, true);
  values.armourPoints = toWhole16(creature.armour);
  printSecondRow(out, creature);
}

}  // namespace bestiary
