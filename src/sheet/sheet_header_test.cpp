/*
 * Checks how the sheet header is built from a creature and how it is printed to a file. The
 * printing tests start from wolf(), change what the case is about, build the sheet with headerOf()
 * and compare the lines caught by fileLinesOf() with rows written out in full. The profile code
 * and the rounding of weights are checked directly, without printing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheet_header.h"
#include "sheet/test_sheet_output.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

// The header's source keeps its own copy of both rules, so a change to the box has to be made in
// both places.
const std::string kTopRule =
    "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐";
const std::string kSeparator =
    "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤";

// The fractions are there to tell roundings apart: 13.7 and 12.3 are floored, 8.9 is not, and
// armour 2.5 lies exactly between two whole numbers. The reach carries no to-hit number, so it is
// printed as a bare "C".
CreatureRecord wolf() {
  return {.name = "Wolf",
          .strength = 13.7f,
          .dexterity = 9,
          .intelligence = 8.9f,
          .hitPoints = 12.3f,
          .move = 7,
          .armour = 2.5f,
          .reach = "C",
          .weight = 10};
}

// The header built for the creature under a title with a set profile code, so
// that the rows show the printing alone; the code the header works out itself
// is checked on its own below.
Sheet headerOf(const CreatureRecord& creature) {
  Sheet sheet;
  buildSheetHeader(creature, sheet);
  // Replaces only the title; sheet.profileCode keeps the code that was worked out.
  sheet.title = creature.name + " - 99C200";
  return sheet;
}

// The lines come in a fixed order that the tests index by: 0 is the title, 1 the top rule, 2 the
// attributes, 3 the separator and 4 the row from armour to reach.
std::vector<std::string> fileLinesOf(const Sheet& sheet) {
  testing::FileCatcher file;
  printSheetHeader(file, sheet);
  return file.lines();
}

TEST(SheetHeader, BuildsTheTitleFromTheFlooredAttributes) {
  Sheet sheet;
  buildSheetHeader(wolf(), sheet);
  // 13.7 -> 13 (D), 9, 12.3 -> 12 (C); 8.9 is no profile value and shows as 0.
  EXPECT_EQ(sheet.profileCode, "D9C000");
  EXPECT_EQ(sheet.title, "Wolf - D9C000");
  EXPECT_EQ(sheet.name, "Wolf");
}

TEST(SheetHeader, WritesTitleAndAttributeBoxToTheFile) {
  const Sheet sheet = headerOf(wolf());
  EXPECT_EQ(sheet.armourPoints, 2);  // 2.5 rounds to even; the template rounds away from zero
  // Intelligence 8.9 shows as 9 because the template rounds it, while strength 13.7 was floored to
  // 13 before printing. The empty last entry is what follows the final line break.
  const std::vector<std::string> expected = {
      std::string(33, ' ') + "Wolf - 99C200",
      kTopRule,
      "│ STRENGTH   : 13│ 2│ DEXTERITY  :  9│ 1│ ENDURANCE  : 12│ 2│ INTELLIGENCE 9│ 0│",
      kSeparator,
      "│ ARMOR      :  3   │ Move       :  7   │ Weight:    4.51 kg│ Range:         C │",
      "",
  };
  EXPECT_EQ(fileLinesOf(sheet), expected);
}

// The name length sets the case: 12 characters make a title of 21.
struct TitleCase {
  std::string name;  // the title adds " - " and six characters
  int leadingSpaces;
};

class TitleCentring : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCentring, PadsByHalfTheRestRoundedToEven) {
  CreatureRecord creature = wolf();
  creature.name = GetParam().name;
  EXPECT_EQ(fileLinesOf(headerOf(creature))[0],
            std::string(GetParam().leadingSpaces, ' ') + creature.name + " - 99C200");
}

// The notes give the title's length and the rounded half of the remaining columns; the expected
// count is one higher, for the extra column the printer adds. At 80 characters the half is -1, so
// nothing is left to pad.
INSTANTIATE_TEST_SUITE_P(Lengths, TitleCentring,
                         ::testing::Values(TitleCase{std::string(12, 'a'), 29},   // 21: 28.5 -> 28
                                         TitleCase{std::string(13, 'a'), 29},   // 22: 28
                                         TitleCase{std::string(14, 'a'), 29},   // 23: 27.5 -> 28
                                         TitleCase{std::string(70, 'a'), 1},    // 79: -0.5 -> 0
                                         TitleCase{std::string(71, 'a'), 0}),  // 80: none
    [](const auto& info) { return testing::caseName(info.index, "name length " + std::to_string(info.param.name.size())); });

// The row is the whole printed line, so a case also notices a shift in the cells it does not vary.
struct SecondRowCase {
  float armour;
  float weight;
  std::string reach;
  std::string row;
};

class SecondRow : public ::testing::TestWithParam<SecondRowCase> {};

TEST_P(SecondRow, ShowsArmourMoveWeightAndReach) {
  CreatureRecord creature = wolf();
  creature.armour = GetParam().armour;
  creature.weight = GetParam().weight;
  creature.reach = GetParam().reach;
  EXPECT_EQ(fileLinesOf(headerOf(creature))[4], GetParam().row);
}

// These cases cover the three units and the rounding steps. 3 pounds are 1.353 kg, under the 2 kg
// limit, and print in grams with a thousands comma; 2300 pounds are rounded down to 1000 kg first
// and therefore print as 1.00 t.
INSTANTIATE_TEST_SUITE_P(
    Weights, SecondRow,
    ::testing::Values(
        SecondRowCase{0, 10, "C", "│      No Armor     │ Move       :  7   │ Weight:    4.51 kg│ Range:         C │"},
        SecondRowCase{0, 50, "C", "│      No Armor     │ Move       :  7   │ Weight:   20.00 kg│ Range:         C │"},
        SecondRowCase{0, 500, "C", "│      No Armor     │ Move       :  7   │ Weight:  220.00 kg│ Range:         C │"},
        SecondRowCase{0, 336, "C", "│      No Armor     │ Move       :  7   │ Weight:  150.00 kg│ Range:         C │"},
        SecondRowCase{0, 2300, "C", "│      No Armor     │ Move       :  7   │ Weight:     1.00 t│ Range:         C │"},
        SecondRowCase{0, 3, "C", "│      No Armor     │ Move       :  7   │ Weight: 1,353.00 g│ Range:         C │"}),
    [](const auto& info) { return testing::caseName(info.index, "armour " + testing::caseText(info.param.armour) + " weight " + testing::caseText(info.param.weight) + " reach " + info.param.reach); });

// Armour counts from anything above zero: -1 prints as no armour, while 0.4 gets the armour cell
// though it rounds to 0. The reach "C,1,2 (14)" has exactly ten characters and fills its cell
// without padding.
INSTANTIATE_TEST_SUITE_P(
    ArmourAndReach, SecondRow,
    ::testing::Values(
        SecondRowCase{-1, 10, "C,1,2 (14)",
                      "│      No Armor     │ Move       :  7   │ Weight:    4.51 kg│ Range:C,1,2 (14) │"},
        SecondRowCase{0.4f, 10, "1",
                      "│ ARMOR      :  0   │ Move       :  7   │ Weight:    4.51 kg│ Range:         1 │"},
        SecondRowCase{12, 10, "C,1 (12)",
                      "│ ARMOR      : 12   │ Move       :  7   │ Weight:    4.51 kg│ Range:  C,1 (12) │"}),
    [](const auto& info) { return testing::caseName(info.index, "armour " + testing::caseText(info.param.armour) + " weight " + testing::caseText(info.param.weight) + " reach " + info.param.reach); });

// Weights up to 20 kg keep their fraction and are compared as floats with a tolerance; heavier
// ones are whole multiples of a step and must match exactly. 44 and 45 pounds lie on either side
// of that limit.
TEST(DisplayWeight, RoundsCoarserAsTheWeightGrows) {
  EXPECT_FLOAT_EQ(displayWeightKg(10), 4.51f);
  EXPECT_EQ(displayWeightKg(50), 20);
  EXPECT_EQ(displayWeightKg(500), 220);
  EXPECT_EQ(displayWeightKg(336), 150);  // the five-step 150 is not above 150
  EXPECT_EQ(displayWeightKg(2300), 1000);
  EXPECT_EQ(displayWeightKg(20000), 9000);   // 9020 kg in steps of 100
  EXPECT_EQ(displayWeightKg(45), 20);        // 20.3 kg
  EXPECT_FLOAT_EQ(displayWeightKg(44), 19.844f);
}

}  // namespace
}  // namespace bestiary
