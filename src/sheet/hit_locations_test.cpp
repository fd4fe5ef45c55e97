/*
 * Builds the hit locations of made-up creatures through the real header and builder, and mostly
 * compares the printed rows as text. creatureNamed gives one fixed set of attributes, so the three
 * row tables serve as expected output for the body plans, and tests vary the inputs from there.
 * Two tests skip the printing and look at the sheet's rolls or at sizeModifier itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/hit_locations.h"
#include "sheet/sheet_header.h"
#include "sheet/test_sheet_output.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

// With base penalty 7, Skull is -7 / 1.5 = -4.67, shown as - 5; base 2 gives -1.33, shown as - 1.
// Left Arm takes the lower of 14 and 11, the legs the higher.
const std::vector<std::string> kHumanoidRows = {
    "│   3,4   │- 5 │ Skull           │  35  │    12   │- 1 │ Left Arm       │  11  │",
    "│    5    │- 3 │ Face            │  35  │  13,14  │- 1 │ Left Leg       │  14  │",
    "│   6,7   │- 1 │ Right Leg       │  14  │    15   │- 3 │ Hand           │  10  │",
    "│    8    │- 3 │ Right Arm       │  10  │    16   │- 3 │ Foot           │  10  │",
    "│   9-11  │+ 0 │ Torso 11 = Groin│  35  │  17,18  │- 3 │ Neck           │  35  │",
};

// Forelegs and Hindlegs take the higher limb value 14, Tail the lower 11.
const std::vector<std::string> kQuadrupedRows = {
    "│   3,4   │- 5 │ Skull           │  35  │    12   │- 2 │ Groin          │  35  │",
    "│    5    │- 3 │ Face            │  35  │  13,14  │- 1 │ Hindlegs       │  14  │",
    "│    6    │- 3 │ Neck            │  35  │  15,16  │- 3 │ Foot           │  10  │",
    "│   7,8   │- 1 │ Forelegs        │  14  │  17,18  │- 3 │ Tail           │  11  │",
    "│   9,11  │+ 0 │ Torso           │  35  │         │- 2 │ Vitals         │  35  │",
};

// Fin takes a third of the core: 35 / 3 = 11.67, shown as 12.
const std::vector<std::string> kLeglessRows = {
    "│   3,4   │- 5 │ Skull           │  35  │    12   │+ 0 │ Torso          │  35  │",
    "│    5    │- 3 │ Face            │  35  │  13,14  │+ 0 │ Torso          │  35  │",
    "│    6    │- 3 │ Fin             │  12  │  15,16  │+ 0 │ Torso          │  35  │",
    "│   7,8   │- 3 │ Neck            │  35  │  17,18  │+ 0 │ Torso          │  35  │",
    "│   9,11  │+ 0 │ Torso           │  35  │         │- 2 │ Vitals         │  35  │",
};

// Strength 14, dexterity 10, hit points 11: core 35, limbs 14 and 11,
// extremities 10; 100 lb is size 0.
CreatureRecord creatureNamed(const std::string& name, float legs) {
  return {.name = name, .strength = 14, .dexterity = 10, .hitPoints = 11, .weight = 100, .legs = legs};
}

// The header and the hit locations built for the creature: the locations read
// the attributes and the title the header put on the sheet.
Sheet locationsOf(const CreatureRecord& creature) {
  Sheet sheet;
  buildSheetHeader(creature, sheet);
  buildHitLocations(creature, sheet);
  return sheet;
}

// The five rows of the table as the export file holds them, between the
// header's close and the table's own top and bottom rules.
std::vector<std::string> locationRows(const CreatureRecord& creature) {
  testing::FileCatcher test;
  printHitLocations(test, locationsOf(creature));
  const std::vector<std::string> lines = test.lines();
  // Two rules above, five rows, the bottom rule and the empty piece after the last line break make
  // nine.
  EXPECT_EQ(lines.size(), 9u);
  // EXPECT does not stop the function, so this check keeps the iterators below within the lines.
  if (lines.size() < 7) return {};
  return {lines.begin() + 2, lines.begin() + 7};
}

TEST(HitLocations, FileGetsAClosedBoxOfItsOwn) {
  testing::FileCatcher test;
  printHitLocations(test, locationsOf(creatureNamed("Troll", 2)));
  std::vector<std::string> expected = {
      "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
      "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐"};
  expected.insert(expected.end(), kHumanoidRows.begin(), kHumanoidRows.end());
  expected.push_back("└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘");
  expected.push_back("");
  EXPECT_EQ(test.lines(), expected);
}

// The third row is enough to tell the plans apart: it reads Right Leg, Neck or Fin.
struct BodyPlanCase {
  std::string name;
  float legs;
  std::string thirdRow;
};

// Inside this unnamed namespace the fixture's name hides the sheet's enum BodyPlan.
class BodyPlan : public ::testing::TestWithParam<BodyPlanCase> {};

TEST_P(BodyPlan, ChoosesTheTableByLegsAndName) {
  // If no rows came back, at throws and the test fails, where a plain index would read past the
  // end.
  EXPECT_EQ(locationRows(creatureNamed(GetParam().name, GetParam().legs)).at(2), GetParam().thirdRow);
}

// Three legs make even a shark a quadruped, since legs above 2 are tested first. With 2 legs the
// title must start with exactly "Shar": "shark" differs in case, and "Sha" falls a letter short.
INSTANTIATE_TEST_SUITE_P(Choices, BodyPlan,
                         ::testing::Values(BodyPlanCase{"Shark, great white", 2, kLeglessRows[2]},
                                         BodyPlanCase{"Shark, great white", 3, kQuadrupedRows[2]},
                                         BodyPlanCase{"Piranha", 3, kQuadrupedRows[2]},
                                         BodyPlanCase{"shark", 2, kHumanoidRows[2]},
                                         BodyPlanCase{"Sha", 2, kHumanoidRows[2]},
                                         BodyPlanCase{"Eel", 0, kLeglessRows[2]}),
    [](const auto& info) { return testing::caseName(info.index, info.param.name + " legs " + testing::caseText(info.param.legs)); });

// The rolls as numbers, from the roll labels: "3,4" and "9-11" are spans,
// and so is the quadruped's "9,11"; a location without rolls has none.
TEST(HitLocations, RollLabelsBecomeFirstAndLastRoll) {
  const Sheet humanoid = locationsOf(creatureNamed("Wolf", 2));
  const Sheet quadruped = locationsOf(creatureNamed("Wolf", 4));
  struct Case {
    const SheetHitLocation& location;
    std::string_view label;
    int first;
    int last;
  };
  // Indexes 0 to 4 are the left column and 5 to 9 the right, so 9 is the quadruped's Vitals.
  for (const Case& c : {Case{humanoid.hitLocations[0], "3,4", 3, 4}, Case{humanoid.hitLocations[1], "5", 5, 5},
                        Case{humanoid.hitLocations[4], "9-11", 9, 11}, Case{quadruped.hitLocations[4], "9,11", 9, 11},
                        Case{quadruped.hitLocations[9], "", 0, 0}}) {
    EXPECT_EQ(c.location.rolls, c.label);
    EXPECT_EQ(c.location.firstRoll, c.first) << c.label;
    EXPECT_EQ(c.location.lastRoll, c.last) << c.label;
  }
}

TEST(HitLocations, CorePointsRoundTiesToEven) {
  CreatureRecord creature = creatureNamed("Troll", 2);
  // The sum is 34.5, halfway between 34 and 35, and goes to the even 34. Left Arm shows 12, as
  // strength is floored before the limbs are compared.
  creature.strength = 12.5f;
  creature.dexterity = 10;
  creature.hitPoints = 12;
  EXPECT_EQ(locationRows(creature).at(0),
            "│   3,4   │- 5 │ Skull           │  34  │    12   │- 1 │ Left Arm       │  12  │");
}

TEST(HitLocations, LimbsShowTheFlooredAttributesAndTheCoreTheUnflooredSum) {
  CreatureRecord creature = creatureNamed("Troll", 2);
  creature.strength = 14.7f;
  creature.dexterity = 10.6f;
  creature.hitPoints = 11.8f;
  // Limbs 14 and 11 and extremities 10 as the header shows them; core 37.1 -> 37.
  const std::vector<std::string> rows = locationRows(creature);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "│   3,4   │- 5 │ Skull           │  37  │    12   │- 1 │ Left Arm       │  11  │");
  EXPECT_EQ(rows[2], "│   6,7   │- 1 │ Right Leg       │  14  │    15   │- 3 │ Hand           │  10  │");
}

TEST(HitLocations, SizeShiftsThePenalties) {
  CreatureRecord creature = creatureNamed("Troll", 2);
  creature.weight = 10000;  // size 3: Face -2/1.5, Torso 3/1.5
  const std::vector<std::string> rows = locationRows(creature);
  ASSERT_EQ(rows.size(), 5u);
  // Left Leg is (3 - 2) / 1.5 = 0.67, shown as + 1, so a large size can turn a penalty into a
  // bonus.
  EXPECT_EQ(rows[1], "│    5    │- 1 │ Face            │  35  │  13,14  │+ 1 │ Left Leg       │  14  │");
  EXPECT_EQ(rows[4], "│   9-11  │+ 2 │ Torso 11 = Groin│  35  │  17,18  │- 1 │ Neck           │  35  │");
}

// Limits are tried with their neighbours: 50 still counts as small, 400 and 2000 already as the
// next size, and 9999 not yet as the largest.
TEST(SizeModifier, StepsAtItsWeightThresholds) {
  EXPECT_EQ(sizeModifier(50), -1);
  EXPECT_EQ(sizeModifier(51), 0);
  EXPECT_EQ(sizeModifier(399), 0);
  EXPECT_EQ(sizeModifier(400), 1);
  EXPECT_EQ(sizeModifier(1999), 1);
  EXPECT_EQ(sizeModifier(2000), 2);
  EXPECT_EQ(sizeModifier(9999), 2);
  EXPECT_EQ(sizeModifier(10000), 3);
}

}  // namespace
}  // namespace bestiary
