// The sheet's sections as the program draws them on the 80 x 25 screen: rows
// packed without the export file's extra rules, the print position where the
// next section goes on. (What the sections write to the export file is
// tested beside them in sheet/.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/test_screen_catcher.h"
#include "sheet/attack_table.h"
#include "sheet/creature_sheet.h"
#include "sheet/hit_locations.h"
#include "sheet/sheet_builder.h"
#include "sheet/sheet_header.h"
#include "sheet/wound_section.h"
#include "sheet/test_sheet_rows.h"

namespace bestiary {
namespace {

using testing::spaces;
using testing::marks;

// The rules below are 80 columns wide, and their joints have to meet the bars of the rows above
// and under them. Moving a column in one box means changing the rules on both sides of it.
const std::string kBar = "│";
const std::string kClose = "└──────────────────────────────────────────────────────────────────────────────┘";
const std::string kAttributeTop =
    "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐";
const std::string kAttributeSeparator =
    "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤";
// The two upward joints, in columns 21 and 61, end bars of the header; the crossing in column 41
// carries the header's middle bar on between the two halves of the locations.
const std::string kLocationsOpen =
    "├─────────┬────┬────┴────────────┬──────┼─────────┬────┬────┴───────────┬──────┤";
// The crossing in column 11 ends the bar behind the rolls and starts the one behind the wound
// labels, both nine columns wide.
const std::string kLocationsClose =
    "├─────────┼────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┤";
const std::string kTextOpen = "├─────────┴────────────────────────────────────────────────────────────────────┤";
// One label column of 12 and six roll columns of 10 make 72, and the eight bars bring it to 80.
const std::string kOneDieBottom =
    "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘";

// The header: six rows, the sixth left blank for the hit locations to draw over.
TEST(SheetHeaderOnScreen, FillsSixScreenRows) {
  // The fractions show how each value is printed: strength 13.7 and hit points 12.3 appear as 13
  // and 12, but intelligence 8.9 as 9 and armour 2.5 as 3.
  const CreatureRecord wolf = {.name = "Wolf", .strength = 13.7f, .dexterity = 9, .intelligence = 8.9f,
                               .hitPoints = 12.3f, .move = 7, .armour = 2.5f, .reach = "C", .weight = 10};
  Sheet sheet;
  buildSheetHeader(wolf, sheet);
  // Set by hand, because only the header is built here; the whole-sheet test below takes its title
  // from buildSheet.
  sheet.title = wolf.name + " - 99C200";
  testing::ScreenCatcher test;
  printSheetHeader(test, sheet);

  const std::vector<std::string> rows = test.lines();
  // 13 characters leave 67 blanks, and the odd one goes to the right: 33 + 13 + 34 = 80.
  EXPECT_EQ(rows[0], std::string(33, ' ') + "Wolf - 99C200" + std::string(34, ' '));
  EXPECT_EQ(rows[1], kAttributeTop);
  EXPECT_EQ(rows[2], "│ STRENGTH   : 13│ 2│ DEXTERITY  :  9│ 1│ ENDURANCE  : 12│ 2│ INTELLIGENCE 9│ 0│");
  EXPECT_EQ(rows[3], kAttributeSeparator);
  EXPECT_EQ(rows[4], "│ ARMOR      :  3   │ Move       :  7   │ Weight:    4.51 kg│ Range:         C │");
  EXPECT_EQ(rows[5], std::string(80, ' '));
  // Rows and columns count from 1, so row 6 is the blank rows[5]: the locations' opening rule will
  // be printed there.
  EXPECT_EQ(test.screen.row(), 6);
  EXPECT_EQ(test.screen.column(), 1);
}

// The hit locations of each body plan: seven rows between the header's and
// the wound box's rules, joined to both.
struct LocationsCase {
  // Serves as the name of the test and of the creature. The number of legs is what selects the
  // body plan: 2, 4 and 0 are covered.
  const char* name;
  float legs;
  std::vector<std::string> rows;
};

void PrintTo(const LocationsCase& locationsCase, std::ostream* out) { *out << locationsCase.name; }

class HitLocationsOnScreen : public ::testing::TestWithParam<LocationsCase> {};

TEST_P(HitLocationsOnScreen, SevenRowsJoinedToTheBoxesAround) {
  // Strength 14, dexterity 10, hit points 11: core 35, limbs 14 and 11,
  // extremities 10; 100 lb is size 0.
  const CreatureRecord creature = {.name = GetParam().name, .strength = 14, .dexterity = 10, .hitPoints = 11,
                                   .weight = 100, .legs = GetParam().legs};
  Sheet sheet;
  // The header is built but not printed, so the locations start at rows[0] rather than below it.
  buildSheetHeader(creature, sheet);
  buildHitLocations(creature, sheet);
  testing::ScreenCatcher test;
  printHitLocations(test, sheet);
  const std::vector<std::string> rows = test.lines();
  EXPECT_EQ(rows[7], std::string(80, ' '));  // seven rows on screen

  // One opening rule, the five rows of the case and one closing rule make the seven rows compared.
  std::vector<std::string> expected = {kLocationsOpen};
  expected.insert(expected.end(), GetParam().rows.begin(), GetParam().rows.end());
  expected.push_back(kLocationsClose);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 7), expected);
}

// All three creatures share the same attributes, so the tables differ by body plan alone. The 35
// of the core locations equals 14 + 10 + 11. The legless plan still fills ten places, by repeating
// the torso on the right, and the last right-hand row of the wolf and the pike has no roll of its
// own.
INSTANTIATE_TEST_SUITE_P(
    BodyPlans, HitLocationsOnScreen,
    ::testing::Values(
        LocationsCase{"Troll", 2,
                      {"│   3,4   │- 5 │ Skull           │  35  │    12   │- 1 │ Left Arm       │  11  │",
                       "│    5    │- 3 │ Face            │  35  │  13,14  │- 1 │ Left Leg       │  14  │",
                       "│   6,7   │- 1 │ Right Leg       │  14  │    15   │- 3 │ Hand           │  10  │",
                       "│    8    │- 3 │ Right Arm       │  10  │    16   │- 3 │ Foot           │  10  │",
                       "│   9-11  │+ 0 │ Torso 11 = Groin│  35  │  17,18  │- 3 │ Neck           │  35  │"}},
        LocationsCase{"Wolf", 4,
                      {"│   3,4   │- 5 │ Skull           │  35  │    12   │- 2 │ Groin          │  35  │",
                       "│    5    │- 3 │ Face            │  35  │  13,14  │- 1 │ Hindlegs       │  14  │",
                       "│    6    │- 3 │ Neck            │  35  │  15,16  │- 3 │ Foot           │  10  │",
                       "│   7,8   │- 1 │ Forelegs        │  14  │  17,18  │- 3 │ Tail           │  11  │",
                       "│   9,11  │+ 0 │ Torso           │  35  │         │- 2 │ Vitals         │  35  │"}},
        LocationsCase{"Pike", 0,
                      {"│   3,4   │- 5 │ Skull           │  35  │    12   │+ 0 │ Torso          │  35  │",
                       "│    5    │- 3 │ Face            │  35  │  13,14  │+ 0 │ Torso          │  35  │",
                       "│    6    │- 3 │ Fin             │  12  │  15,16  │+ 0 │ Torso          │  35  │",
                       "│   7,8   │- 3 │ Neck            │  35  │  17,18  │+ 0 │ Torso          │  35  │",
                       "│   9,11  │+ 0 │ Torso           │  35  │         │- 2 │ Vitals         │  35  │"}}),
    [](const ::testing::TestParamInfo<LocationsCase>& info) { return std::string(info.param.name); });

// The wound box for hit points 15, strength 75 (capped to 68) and dexterity
// 10, as the header put them on the sheet, set by hand.
class WoundSectionOnScreen : public ::testing::Test {
 protected:
  WoundSectionOnScreen() {
    testing::setWoundSample(creature, sheet);
  }

  // Builds from the creature as it stands at the call, so a test has to make its changes before
  // calling this. Each call prints on a new screen, with the wound box starting at rows[0].
  std::vector<std::string> screenLines() {
    buildWoundSection(creature, sheet);
    testing::ScreenCatcher screen;
    printWoundSection(screen, sheet);
    return screen.lines();
  }

  // Between the bars lie a label of 9 columns and a field of 68 for the marks. Here 15 marks with
  // 3 blanks between them take 15 + 14 x 3 = 57 columns, and 5 + 57 + 6 = 68.
  const std::string kMinorRow = "│MINOR  15│" + spaces(5) + marks(15, 3) + spaces(6) + kBar;
  // 68 marks without gaps fill the field exactly, which is why strength 75 has to be capped.
  const std::string kWoundedRow = "│WOUNDED68│" + marks(68, 0) + kBar;
  const std::string kSeriousRow = "│SERIOUS10│" + spaces(11) + marks(10, 4) + spaces(11) + kBar;
  const std::string kTrackingRow = kBar + spaces(34) + "Tracking-14" + spaces(33) + kBar;

  CreatureRecord creature;
  Sheet sheet;
};

TEST_F(WoundSectionOnScreen, IsPackedWithoutArmourRowOrGrid) {
  creature.abilities = "Pack hunter";
  const std::vector<std::string> rows = screenLines();
  // The abilities follow the skills with no rule between them, and the description adds no row of
  // its own on the screen.
  const std::vector<std::string> expected = {
      kMinorRow, kWoundedRow, kSeriousRow, kTextOpen, kTrackingRow,
      kBar + spaces(34) + "Pack hunter" + spaces(33) + kBar,
      kClose,
      spaces(80),
  };
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 8), expected);
}

// A description is enough to open the box even though none of its text is shown, so the two rules
// stand directly on each other.
TEST_F(WoundSectionOnScreen, DescriptionAloneOpensAnEmptyTextBox) {
  creature.skills.clear();
  const std::vector<std::string> rows = screenLines();
  EXPECT_EQ(rows[3], kTextOpen);
  EXPECT_EQ(rows[4], kClose);
  EXPECT_EQ(rows[5], spaces(80));
}

// With skills and description both gone, the closing rule comes straight after the last wound row
// and the box is one row shorter than with the description alone.
TEST_F(WoundSectionOnScreen, NoTextsCloseTheWoundBoxDirectly) {
  creature.skills.clear();
  creature.description.clear();
  const std::vector<std::string> rows = screenLines();
  EXPECT_EQ(rows[2], kSeriousRow);
  EXPECT_EQ(rows[3], kClose);
  EXPECT_EQ(rows[4], spaces(80));
}

// One die gives the table six roll columns, and the attack name "1" is printed as Claws.
TEST(AttackTableOnScreen, RowsEndOnTheBottomRule) {
  Sheet sheet;
  buildAttackTable({.strength = 13, .damageDice = 1, .damageAdds = 2, .damageType = "cut", .attackName = "1"},
                   sheet);
  testing::ScreenCatcher test;
  printAttackTable(test, sheet);
  const std::vector<std::string> rows = test.lines();
  EXPECT_EQ(rows[3], "│   Claws    │     1    │     3    │     5    │     6    │     8    │    10    │");
  EXPECT_EQ(rows[4], kOneDieBottom);
  EXPECT_EQ(test.screen.row(), 5);
  // The bottom rule ends in column 80 of row 5. The move to the next row is held back until
  // something else is printed, so the position is still row 5 here, unlike after the header.
  EXPECT_TRUE(test.screen.lineEndPending());
}

// A whole sheet with skills fills 24 rows; the bottom rule of the attack
// table waits on row 24 for what follows.
TEST(CreatureSheetOnScreen, SheetWithSkillsFillsTwentyFourRows) {
  // The core locations show 28, the sum of 8.6 + 9 + 10.4; the printed values 8, 9 and 10 would
  // give only 27. Dexterity 9 is above strength 8 here and takes the wounded row, which strength
  // takes in the wound sample above.
  const CreatureRecord wolf = {.name = "Wolf", .strength = 8.6f, .dexterity = 9, .intelligence = 3,
                               .hitPoints = 10.4f, .move = 7, .armour = 0.667f, .damageDice = 1,
                               .damageAdds = -3, .damageType = "cut", .reach = "C", .weight = 80,
                               .legs = 4, .attackName = "1", .skills = "Tracking-14",
                               .abilities = "Keen nose", .description = "Hunts in packs."};
  testing::ScreenCatcher test;
  printCreatureSheet(test, buildSheet(wolf, "M"));

  // Five header rows, seven of locations, three of wounds, four of texts and five of the attack
  // table make 24. The title's code reads 8, 9, A for 10 and 3, the four attributes in order. Both
  // texts start after 34 blanks: 33 follow the 11 characters of the first, 35 the 9 of the second.
  const std::vector<std::string> expected = {
      spaces(33) + "Wolf - 89A300" + spaces(34),
      kAttributeTop,
      "│ STRENGTH   :  8│ 0│ DEXTERITY  :  9│ 1│ ENDURANCE  : 10│ 1│ INTELLIGENCE 3│-1│",
      kAttributeSeparator,
      "│ ARMOR      :  1   │ Move       :  7   │ Weight:   35.00 kg│ Range:         C │",
      kLocationsOpen,
      "│   3,4   │- 5 │ Skull           │  28  │    12   │- 2 │ Groin          │  28  │",
      "│    5    │- 3 │ Face            │  28  │  13,14  │- 1 │ Hindlegs       │  10  │",
      "│    6    │- 3 │ Neck            │  28  │  15,16  │- 3 │ Foot           │   9  │",
      "│   7,8   │- 1 │ Forelegs        │  10  │  17,18  │- 3 │ Tail           │   8  │",
      "│   9,11  │+ 0 │ Torso           │  28  │         │- 2 │ Vitals         │  28  │",
      kLocationsClose,
      "│MINOR  10│" + spaces(11) + marks(10, 4) + spaces(11) + kBar,
      "│WOUNDED 9│" + spaces(13) + marks(9, 4) + spaces(14) + kBar,
      "│SERIOUS 8│" + spaces(12) + marks(8, 5) + spaces(13) + kBar,
      kTextOpen,
      kBar + spaces(34) + "Tracking-14" + spaces(33) + kBar,
      kBar + spaces(34) + "Keen nose" + spaces(35) + kBar,
      kClose,
      "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
      "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
      "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
      "│   Claws    │     0    │     1    │     1    │     2    │     2    │     3    │",
      kOneDieBottom,
      spaces(80),
  };
  EXPECT_EQ(test.lines(), expected);
  // Still row 24 after 80 printed columns: going on to row 25 at once would leave one row less for
  // what follows.
  EXPECT_EQ(test.screen.row(), 24);
}

}  // namespace
}  // namespace bestiary
