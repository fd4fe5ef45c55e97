/*
 * Checks the wound section from three sides: the printed rows as a whole, the capped numbers on a
 * built sheet, and the two row helpers on their own. The fixture tests adjust the sample creature
 * and sheet first, then build the section and print it into a catcher, whose lines are compared
 * with the constants below. The helpers write code page 437 while the expected rows are UTF-8, so
 * their output is converted before the comparison.
 */
#include <gtest/gtest.h>

#include "sheet/test_sheet_numbers.h"

#include <string>
#include <vector>

#include "sheet/wound_section.h"

#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_output.h"
#include "sheet/test_sheet_rows.h"
#include "text/cp437.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

using testing::spaces;
using testing::marks;

const std::string kBar = "│";
// A wound row is 80 columns wide: a label column of 9 and a marks column of 68, with three bars.
// The junctions in the rules below have to fall on the bar between the two columns.
const std::string kFileTop = "┌─────────┬────────────────────────────────────────────────────────────────────┐";
const std::string kSeparator = "├─────────┼────────────────────────────────────────────────────────────────────┤";
const std::string kFileWoundClose =
    "└─────────┴────────────────────────────────────────────────────────────────────┘";
// The text box has no label column, so its inner width is 78, and the wound box is closed
// completely before this one opens.
const std::string kTextBoxTop = "┌──────────────────────────────────────────────────────────────────────────────┐";
const std::string kClose = "└──────────────────────────────────────────────────────────────────────────────┘";

// The rows of the wound box for hit points 15, strength 75 (capped to 68) and dexterity 10.
const std::string kMinorRow = "│MINOR  15│" + spaces(5) + marks(15, 3) + spaces(6) + kBar;
// At 68 marks the field is full, leaving no room for gaps or padding.
const std::string kWoundedRow = "│WOUNDED68│" + marks(68, 0) + kBar;
// The second argument of marks is the gap between two marks: 10 marks with 9 gaps of 4 take 46
// columns, and the remaining 22 split into 11 and 11.
const std::string kSeriousRow = "│SERIOUS10│" + spaces(11) + marks(10, 4) + spaces(11) + kBar;
const std::string kTrackingRow = kBar + spaces(34) + "Tracking-14" + spaces(33) + kBar;

const std::vector<std::string> kEffectGrid = {
    "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
    "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
    "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
    "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
    "│> 8 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
    "│          │                │ involving arms │   Speed 10m    │   Speed  8m    │",
    "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
    "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
    "│>15 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
    "│          │                │ involving arms │ crawling only  │   No Movement  │",
    "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
    "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
    "│>30 to 93 │  UNCONSCIOUS   │                │                │                │",
    "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
    "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
};

// The attributes as the header put them on the sheet, set by hand.
class WoundSection : public ::testing::Test {
 protected:
  // The test framework constructs a new fixture for each test, so a test may change the creature
  // or the sheet without affecting the others.
  WoundSection() {
    testing::setWoundSample(creature, sheet);
  }

  // Changes to creature or sheet must be made before this call, because the section is built here
  // and printed straight from the result.
  std::vector<std::string> fileLines() {
    buildWoundSection(creature, sheet);
    testing::FileCatcher file;
    printWoundSection(file, sheet);
    return file.lines();
  }

  CreatureRecord creature;
  Sheet sheet;
};

TEST_F(WoundSection, FileGetsArmourRowSeparatorsTextBoxAndEffectGrid) {
  std::vector<std::string> expected = {
      kFileTop,
      "│ARMOR   3│" + spaces(26) + marks(3, 6) + spaces(27) + kBar,
      kSeparator,
      kMinorRow,
      kSeparator,
      kWoundedRow,
      kSeparator,
      kSeriousRow,
      kFileWoundClose,
      kTextBoxTop,
      kTrackingRow,
      kClose,
  };
  expected.insert(expected.end(), kEffectGrid.begin(), kEffectGrid.end());
  // The captured output ends with an empty string after the closing rule of the grid.
  expected.push_back("");
  EXPECT_EQ(fileLines(), expected);
}

// Without skills the tracking row disappears, yet the box around it is still opened and closed.
TEST_F(WoundSection, DescriptionAloneOpensAnEmptyTextBox) {
  creature.skills.clear();
  // This is set on the sheet before the build, so the test relies on buildWoundSection leaving it
  // alone. Zero drops the armour row together with the separator under it.
  sheet.armourPoints = 0;
  std::vector<std::string> expected = {kFileTop,   kMinorRow,       kSeparator,  kWoundedRow, kSeparator,
                                       kSeriousRow, kFileWoundClose, kTextBoxTop, kClose};
  expected.insert(expected.end(), kEffectGrid.begin(), kEffectGrid.end());
  expected.push_back("");
  EXPECT_EQ(fileLines(), expected);
}

// A row holds 68 marks: the wound rows and the effect grid count at most 68
// strength and hit points, while the attribute box and the hit locations,
// built before them, keep the values as they are.
TEST(WoundSectionCaps, OnlyTheWoundRowsAndTheGridAreCappedAt68) {
  // Strength and hit points both lie above 68 and dexterity below it, so the checks can tell a
  // capped value from an untouched one. The fraction in 75.9 shows that printing drops it instead
  // of rounding to 76.
  const CreatureRecord giant{
      .name = "Giant", .strength = 75.9f, .dexterity = 10, .hitPoints = 80, .move = 12, .weight = 100, .legs = 2};
  const Sheet sheet = buildSheet(giant, "M");

  EXPECT_EQ(testing::fieldText(SheetField::strength, sheet.attributes[0].value), " 75");
  EXPECT_EQ(testing::fieldText(SheetField::endurance, sheet.attributes[2].value), " 80");
  EXPECT_EQ(sheet.hitLocations[6].location, "Left Leg");
  EXPECT_EQ(testing::fieldText(SheetField::points, sheet.hitLocations[6].points), " 80");  // the larger of strength and hit points

  // This has to stop the test on failure, since the lines below index three rows.
  ASSERT_EQ(sheet.wounds.size(), 3u);
  EXPECT_EQ(testing::fieldText(SheetField::woundMarks, sheet.wounds[0].marks), "68");  // MINOR: hit points
  EXPECT_EQ(testing::fieldText(SheetField::woundMarks, sheet.wounds[1].marks), "68");  // WOUNDED: the larger of strength and dexterity
  EXPECT_EQ(testing::fieldText(SheetField::woundMarks, sheet.wounds[2].marks), "10");  // SERIOUS: the smaller
  // The grid starts from the capped hit points: half of 68 is 34, where the uncapped 80 would give
  // 40.
  EXPECT_EQ(testing::fieldText(SheetField::woundEffect, sheet.woundEffects.majorAbove), "34");
  EXPECT_EQ(testing::fieldText(SheetField::woundEffect, sheet.woundEffects.severeAbove), "68");
  // Past the field's two places, marked as overflowing.
  EXPECT_EQ(testing::fieldText(SheetField::woundEffect, sheet.woundEffects.crippledAbove), "%136");
  EXPECT_EQ(testing::fieldText(SheetField::woundEffect, sheet.woundEffects.crippledTo), "%146");  // 68 + 68 + 10
}

struct MarksCase {
  // A fraction adds no mark: 0.9 gives the same blank row as 0.
  float count;
  // The expected text starts after the label column, so it has a closing bar but no opening one.
  std::string row;
};

class WoundMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(WoundMarks, CentresTheMarksIn68Characters) {
  std::string marks;
  appendWoundMarks(marks, GetParam().count);
  EXPECT_EQ(utf8Of(marks), GetParam().row);
}

// An odd leftover column goes to the right: 5 marks with gaps of 5 take 25 columns, and the other
// 43 split into 21 and 22. The cases 31 and 32 pin the step from single gaps to none, although 32
// marks with single gaps would need only 63 columns.
INSTANTIATE_TEST_SUITE_P(
    Counts, WoundMarks,
    ::testing::Values(MarksCase{0, spaces(68) + kBar},
                    MarksCase{0.9f, spaces(68) + kBar},
                    MarksCase{1, spaces(33) + "o" + spaces(34) + kBar},
                    MarksCase{4, spaces(23) + "o      o      o      o" + spaces(23) + kBar},
                    MarksCase{5, spaces(21) + marks(5, 5) + spaces(22) + kBar},
                    MarksCase{10, spaces(11) + marks(10, 4) + spaces(11) + kBar},
                    MarksCase{20, spaces(5) + marks(20, 2) + spaces(5) + kBar},
                    MarksCase{31, spaces(3) + marks(31, 1) + spaces(4) + kBar},
                    MarksCase{32, spaces(18) + marks(32, 0) + spaces(18) + kBar},
                    MarksCase{68, marks(68, 0) + kBar},
                    MarksCase{70, marks(70, 0) + kBar}),  // past the field: no spaces at all
    [](const auto& info) { return testing::caseName(info.index, "marks " + testing::caseText(info.param.count)); });

struct CentredCase {
  std::string text;
  std::string row;
};

class CentredTextLine : public ::testing::TestWithParam<CentredCase> {};

TEST_P(CentredTextLine, CentresBetweenTwoBars) {
  std::string line;
  appendCentredTextLine(line, GetParam().text);
  EXPECT_EQ(utf8Of(line), GetParam().row);
}

// Half columns on the left round to the even number, so the spare space changes sides: 45
// characters leave 33 columns, and 16.5 becomes 16; 47 leave 31, and 15.5 becomes 16 as well. A
// text of 80 is not cut but pushes the closing bar outwards.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CentredTextLine,
    ::testing::Values(CentredCase{std::string(45, 'x'), kBar + spaces(16) + std::string(45, 'x') + spaces(17) + kBar},
                    CentredCase{std::string(47, 'x'), kBar + spaces(16) + std::string(47, 'x') + spaces(15) + kBar},
                    CentredCase{std::string(78, 'x'), kBar + std::string(78, 'x') + kBar},
                    CentredCase{std::string(80, 'x'), kBar + std::string(80, 'x') + kBar}),
    [](const auto& info) { return testing::caseName(info.index, "length " + std::to_string(info.param.text.size())); });

}  // namespace
}  // namespace bestiary
