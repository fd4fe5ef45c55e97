#include <cmath>
#include <string>

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/numeric_template.h"
#include "rules/attribute_modifier.h"
#include "rules/weight.h"
#include "sheet/sheet_header.h"
#include "sheet/sheet_model.h"

namespace bestiary {

namespace {

// The pound weight in kilograms rounded down to a multiple of step, worked out
// in double and kept as a float like every other sheet value.
float kilogramsDownTo(float weightPounds, double step) {
  return static_cast<float>(std::floor(static_cast<double>(weightPounds) * kKilogramsPerPound / step) * step);
}

void printTitle(OutputChannels& out, const std::string& title) {
  const auto pad = roundToWhole((78.0f - static_cast<float>(title.size())) * 0.5f);
  const std::string lead = pad + 1 > 0 ? std::string(pad + 1, ' ') : std::string();
  out.print(lead + title, true);
}

void printAttributeRow(OutputChannels& out, const CreatureRecord& creature, const SheetValues& values,
                       SheetModel* model) {
  static const NumericTemplate kStrength(cp437("│ STRENGTH   :###│##"));
  static const NumericTemplate kDexterity(cp437("│ DEXTERITY  : ##│##"));
  static const NumericTemplate kEndurance(cp437("│ ENDURANCE  :###│##"));
  static const NumericTemplate kIntelligence(cp437("│ INTELLIGENCE##│##│"));
  struct Cell {
    const char* name;
    const NumericTemplate& layout;
    float value;
    float modifier;
  };
  const Cell cells[] = {
      {"strength", kStrength, values.sheetStrength, attributeModifier(creature.strength)},
      {"dexterity", kDexterity, values.sheetDexterity, attributeModifier(creature.dexterity)},
      {"endurance", kEndurance, values.sheetHitPoints, attributeModifier(creature.hitPoints)},
      {"intelligence", kIntelligence, creature.intelligence, attributeModifier(creature.intelligence)},
  };
  for (const Cell& cell : cells) {
    out.print(cell.layout, {cell.value, cell.modifier}, &cell == &cells[3]);
    if (model) {
      model->attributes.push_back(SheetAttribute{cell.name, static_cast<float>(shownNumber(cell.value)),
                                                 static_cast<float>(shownNumber(cell.modifier))});
    }
  }
}

std::string armourCell(float armour, SheetModel* model) {
  static const NumericTemplate kArmour(cp437("│ ARMOR      :###   "));
  static const std::string kNoArmour = cp437("│      No Armor     ");
  if (model) {
    model->hasArmour = armour > 0;
    model->armour = armour > 0 ? static_cast<float>(shownNumber(armour)) : 0.0f;
  }
  return armour > 0 ? kArmour.format({armour}) : kNoArmour;
}

struct ShownWeight {
  const NumericTemplate& layout;
  float value;
  const char* unit;
};

ShownWeight shownWeight(float weightKg) {
  static const NumericTemplate kGrams(cp437("│ Weight:#####,.## g"));
  static const NumericTemplate kKilograms(cp437("│ Weight:#####.## kg"));
  static const NumericTemplate kTonnes(cp437("│ Weight:#####,.## t"));
  if (weightKg < 2) return {kGrams, weightKg * 1000.0f, "g"};
  if (weightKg < 1000) return {kKilograms, weightKg, "kg"};
  return {kTonnes, weightKg / 1000.0f, "t"};
}

std::string weightCell(float weightPounds, SheetModel* model) {
  const float weightKg = displayWeightKg(weightPounds);
  const ShownWeight shown = shownWeight(weightKg);
  if (model) {
    model->weightKg = weightKg;
    model->weightShown = static_cast<float>(shownNumber(shown.value, 2));
    model->weightUnit = std::string(shown.unit);
  }
  return shown.layout.format({shown.value});
}

// The reach right-aligned in ten characters; a longer one pushes the bar out.
std::string reachCell(const std::string& reach) {
  static const std::string kOpen = cp437("│ Range:");
  static const std::string kClose = cp437(" │");
  const std::size_t pad = reach.size() < 10 ? 10 - reach.size() : 0;
  return kOpen + std::string(pad, ' ') + reach + kClose;
}

void printSecondRow(OutputChannels& out, const CreatureRecord& creature, SheetModel* model) {
  static const NumericTemplate kMove(cp437("│ Move       :###   "));
  out.print(armourCell(creature.armour, model), false);
  out.print(kMove, {creature.move}, false);
  out.print(weightCell(creature.weight, model), false);
  out.print(reachCell(creature.reach), true);
  if (model) {
    model->move = static_cast<float>(shownNumber(creature.move));
    model->speed = creature.move;
    model->range = creature.reach;
  }
}

}  // namespace

float displayWeightKg(float weightPounds) {
  float weightKg = static_cast<float>(static_cast<double>(weightPounds) * kKilogramsPerPound);
  if (weightKg > 20) weightKg = kilogramsDownTo(weightPounds, 5);
  if (weightKg > 150) weightKg = kilogramsDownTo(weightPounds, 10);
  if (weightKg > 1000) weightKg = kilogramsDownTo(weightPounds, 50);
  if (weightKg > 5000) weightKg = kilogramsDownTo(weightPounds, 100);
  return weightKg;
}

void printSheetHeader(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                      SheetModel* model) {
  static const std::string kTopRule =
      cp437("┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐");
  static const std::string kSeparator =
      cp437("├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤");

  values.sheetTitle = creature.name + " - " + values.profileCode;
  // The screen is cleared even for the export: later rows rely on column 1.
  out.screen().clearScreen();
  printTitle(out, values.sheetTitle);
  out.print(kTopRule, true);
  if (model) {
    model->title = values.sheetTitle;
    model->name = creature.name;
    model->profileCode = values.profileCode;
  }
  printAttributeRow(out, creature, values, model);
  out.print(kSeparator, true);
  values.armourPoints = toWhole16(creature.armour);
  if (model) model->armourPoints = values.armourPoints;
  printSecondRow(out, creature, model);
}

}  // namespace bestiary
