#include <algorithm>
#include <string>

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/numeric_template.h"
#include "sheet/sheet_model.h"
#include "sheet/wound_section.h"

namespace bestiary {

namespace {

// Spaces for a count that may come out negative.
std::string spaces(float count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

const std::string& woundSeparator() {
  static const std::string kSeparator =
      cp437("├─────────┼────────────────────────────────────────────────────────────────────┤");
  return kSeparator;
}

void printWoundRow(OutputChannels& out, const NumericTemplate& label, float count) {
  out.print(label, {count}, false);
  woundMarks(out, count);
}

void recordWoundRow(SheetModel* model, const char* label, float count, bool fileOnly) {
  if (model) model->wounds.push_back(SheetWoundRow{label, static_cast<float>(shownNumber(count)), fileOnly});
}

void printTextLines(OutputChannels& out, const CreatureRecord& creature, bool toFile, SheetModel* model) {
  static const std::string kScreenOpen =
      cp437("├─────────┴────────────────────────────────────────────────────────────────────┤");
  static const std::string kFileWoundClose =
      cp437("└─────────┴────────────────────────────────────────────────────────────────────┘");
  static const std::string kFileOpen =
      cp437("┌──────────────────────────────────────────────────────────────────────────────┐");
  if (toFile) {
    out.print(kFileWoundClose, true);
    out.print(kFileOpen, true);
  } else {
    out.print(kScreenOpen, true);
  }
  if (!creature.skills.empty()) centredTextLine(out, creature.skills);
  if (!creature.abilities.empty()) centredTextLine(out, creature.abilities);
  if (model) {
    model->skills = creature.skills;
    model->abilities = creature.abilities;
  }
}

// The numbers of the effect grid, in the order the grid prints them.
SheetWoundEffects effectGridValues(const CreatureRecord& creature, const SheetValues& values) {
  const float hitPoints = values.sheetHitPoints;
  const float move = creature.move;
  return {hitPoints / 2.0f,
          move / 6.0f * 5.0f,
          move / 6.0f * 4.0f,
          hitPoints,
          hitPoints * 2.0f,
          (hitPoints + values.sheetStrength) + values.sheetDexterity};
}

SheetWoundEffects shownEffects(const SheetWoundEffects& grid) {
  auto shown = [](float value) { return static_cast<float>(shownNumber(value)); };
  return {shown(grid.majorAbove),    shown(grid.majorTorsoSpeed), shown(grid.majorLegsSpeed),
          shown(grid.severeAbove),   shown(grid.crippledAbove),   shown(grid.crippledTo)};
}

void printEffectGrid(OutputChannels& out, const SheetWoundEffects& grid) {
  static const std::string kTop =
      cp437("┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐");
  static const std::string kHeading =
      cp437("│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │");
  static const std::string kRule =
      cp437("├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤");
  static const std::string kMajor1 =
      cp437("│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │");
  static const NumericTemplate kMajor2(
      cp437("│>## MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │"));
  static const NumericTemplate kMajor3(
      cp437("│          │                │ involving arms │   Speed ##m    │   Speed ##m    │"));
  static const std::string kSevere1 =
      cp437("│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │");
  static const NumericTemplate kSevere2(
      cp437("│>## SEVERE│ on all checks  │ on all actions │  phys. checks  │                │"));
  static const std::string kSevere3 =
      cp437("│          │                │ involving arms │ crawling only  │   No Movement  │");
  static const std::string kCrippled1 =
      cp437("│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │");
  static const NumericTemplate kCrippled2(
      cp437("│>## to ## │  UNCONSCIOUS   │                │                │                │"));
  static const std::string kCrippled3 =
      cp437("│          │                │   No Action    │ Incapacitated! │   No Movement  │");
  static const std::string kBottom =
      cp437("└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘");

  out.print(kTop, true);
  out.print(kHeading, true);
  out.print(kRule, true);
  out.print(kMajor1, true);
  out.print(kMajor2, {grid.majorAbove}, true);
  out.print(kMajor3, {grid.majorTorsoSpeed, grid.majorLegsSpeed}, true);
  out.print(kRule, true);
  out.print(kSevere1, true);
  out.print(kSevere2, {grid.severeAbove}, true);
  out.print(kSevere3, true);
  out.print(kRule, true);
  out.print(kCrippled1, true);
  out.print(kCrippled2, {grid.crippledAbove, grid.crippledTo}, true);
  out.print(kCrippled3, true);
  out.print(kBottom, true);
}

}  // namespace

void woundMarks(OutputChannels& out, float count) {
  static const std::string kBar = cp437("│");
  // Fewer marks stand further apart.
  std::size_t spacing = 0;
  for (const float limit : {5.0f, 9.0f, 13.0f, 17.0f, 21.0f, 32.0f}) {
    if (count < limit) ++spacing;
  }
  std::string marks;
  for (float i = 1; i <= count; i = i + 1.0f) {
    if (!marks.empty()) marks.append(spacing, ' ');
    marks += 'o';
  }
  const float gap = 68.0f - static_cast<float>(marks.size());
  const float left = floorValue(gap / 2.0f);
  const float right = gap - left;
  out.print(spaces(left) + marks + spaces(right) + kBar, true);
}

void centredTextLine(OutputChannels& out, std::string_view text) {
  static const std::string kBar = cp437("│");
  const float length = static_cast<float>(text.size());
  const auto left = static_cast<float>(roundToWhole((78.0f - length) * 0.5f));
  const float right = 78.0f - left - length;
  out.print(kBar + spaces(left) + std::string(text) + spaces(right) + kBar, true);
}

void printWoundSection(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                       SheetModel* model) {
  static const std::string kFileTop =
      cp437("┌─────────┬────────────────────────────────────────────────────────────────────┐");
  static const NumericTemplate kArmour(cp437("│ARMOR  ##│"));
  static const NumericTemplate kMinor(cp437("│MINOR  ##│"));
  static const NumericTemplate kWounded(cp437("│WOUNDED##│"));
  static const NumericTemplate kSerious(cp437("│SERIOUS##│"));
  static const std::string kClose =
      cp437("└──────────────────────────────────────────────────────────────────────────────┘");

  // The wound field holds 68 marks; the rest of the sheet keeps the capped values.
  values.sheetStrength = std::min(values.sheetStrength, 68.0f);
  values.sheetHitPoints = std::min(values.sheetHitPoints, 68.0f);
  const float woundHigh = std::max(values.sheetStrength, values.sheetDexterity);
  const float woundLow = std::min(values.sheetStrength, values.sheetDexterity);

  const bool toFile = out.currentIsFile();
  if (toFile) {
    out.print(kFileTop, true);
    if (values.armourPoints != 0) {
      printWoundRow(out, kArmour, values.armourPoints);
      out.print(woundSeparator(), true);
    }
  }
  if (values.armourPoints != 0) recordWoundRow(model, "ARMOR", values.armourPoints, true);
  printWoundRow(out, kMinor, values.sheetHitPoints);
  recordWoundRow(model, "MINOR", values.sheetHitPoints, false);
  if (toFile) out.print(woundSeparator(), true);
  printWoundRow(out, kWounded, woundHigh);
  recordWoundRow(model, "WOUNDED", woundHigh, false);
  if (toFile) out.print(woundSeparator(), true);
  printWoundRow(out, kSerious, woundLow);
  recordWoundRow(model, "SERIOUS", woundLow, false);

  if (values.textCount != 0) printTextLines(out, creature, toFile, model);
  out.print(kClose, true);
  // The grid is the file's only, but every format carries it.
  const SheetWoundEffects grid = effectGridValues(creature, values);
  if (toFile) printEffectGrid(out, grid);
  if (model) model->woundEffects = shownEffects(grid);
}

}  // namespace bestiary
