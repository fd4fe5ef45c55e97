/*
 * Compares a complete printed sheet, line by line, with hand-written text. One wolf record goes
 * through buildSheet, printCreatureSheet writes the result to a FileCatcher, and the expected
 * lines are put together from the constants below in the order the sections are printed. Because
 * the whole list is compared at once, a missing, extra or moved row in one section fails the test
 * even if the other sections are right.
 */
#include "sheet/creature_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_output.h"
#include "sheet/test_sheet_rows.h"

namespace bestiary {
namespace {

using testing::spaces;
using testing::marks;

// The fractions are deliberate input for the display rules: strength 8.6 must show as 8 and hit
// points 10.4 as 10, while armour 0.667 must show as 1. The attack name "1" leaves the label to
// the damage type.
CreatureRecord wolf() {
  return {.name = "Wolf",
          .strength = 8.6f,
          .dexterity = 9,
          .intelligence = 3,
          .hitPoints = 10.4f,
          .move = 7,
          .armour = 0.667f,
          .damageDice = 1,
          .damageAdds = -3,
          .damageType = "cut",
          .reach = "C",
          .weight = 80,
          .legs = 4,
          .attackName = "1",
          .skills = "Tracking-14",
          .abilities = "Keen nose",
          .description = "Hunts in packs."};
}

Sheet wolfSheet() { return buildSheet(wolf(), "M"); }

// Hit points appear as ENDURANCE. The small cell after each value is its modifier: 8 gives 0, 9
// and 10 give 1, and 3 gives -1.
const std::string kAttributes =
    "│ STRENGTH   :  8│ 0│ DEXTERITY  :  9│ 1│ ENDURANCE  : 10│ 1│ INTELLIGENCE 3│-1│";
const std::string kSecondRow =
    "│ ARMOR      :  1   │ Move       :  7   │ Weight:   35.00 kg│ Range:         C │";
// Each row holds two locations, and the list runs down the left half before the right. A roll cell
// gives the first and last roll, so "9,11" covers 10 as well, which is listed nowhere else. Vitals
// has no roll of its own, so its cell is blank.
const std::vector<std::string> kLocations = {
    "│   3,4   │- 5 │ Skull           │  28  │    12   │- 2 │ Groin          │  28  │",
    "│    5    │- 3 │ Face            │  28  │  13,14  │- 1 │ Hindlegs       │  10  │",
    "│    6    │- 3 │ Neck            │  28  │  15,16  │- 3 │ Foot           │   9  │",
    "│   7,8   │- 1 │ Forelegs        │  10  │  17,18  │- 3 │ Tail           │   8  │",
    "│   9,11  │+ 0 │ Torso           │  28  │         │- 2 │ Vitals         │  28  │",
};
// The number in the label is also the number of marks. The space between the borders is 68 wide:
// ten marks with nine gaps of 4 take 46, which leaves 11 blanks on each side.
const std::string kMinor = "│MINOR  10│" + spaces(11) + marks(10, 4) + spaces(11) + "│";
// Nine marks with eight gaps of 4 take 41 of the 68, and the odd blank goes to the right: 13 and
// 14.
const std::string kWounded = "│WOUNDED 9│" + spaces(13) + marks(9, 4) + spaces(14) + "│";
// This row uses gaps of 5: eight marks and seven gaps take 43, leaving 12 and 13.
const std::string kSerious = "│SERIOUS 8│" + spaces(12) + marks(8, 5) + spaces(13) + "│";
// The text rows are 78 wide inside the frame. Both texts start after 34 blanks although their
// lengths differ, so the odd blank falls on the left here (34 + 11 + 33) and on the right in the
// next row (34 + 9 + 35).
const std::string kSkills = "│" + spaces(34) + "Tracking-14" + spaces(33) + "│";
const std::string kAbilities = "│" + spaces(34) + "Keen nose" + spaces(35) + "│";
const std::string kTextClose = "└──────────────────────────────────────────────────────────────────────────────┘";
// One die less 3 gives a damage of 3 and strength 8 adds nothing, so roll n shows floor(3 x n /
// 6).
const std::vector<std::string> kAttack = {
    "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
    "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
    "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
    "│   Claws    │     0    │     1    │     1    │     2    │     2    │     3    │",
    "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
};

TEST(CreatureSheet, FileSheetHasTheFileOnlyRows) {
  testing::FileCatcher test;
  printCreatureSheet(test, wolfSheet());

  std::vector<std::string> expected = {
      spaces(33) + "Wolf - 89A300",
      "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
      kAttributes,
      "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
      kSecondRow,
      "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
      "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
  };
  expected.insert(expected.end(), kLocations.begin(), kLocations.end());
  const std::string separator =
      "├─────────┼────────────────────────────────────────────────────────────────────┤";
  // The plain literals are wrapped in std::string because the elements of a braced list in a
  // range-for must all have one type, and the rows built with spaces() are strings already.
  for (const std::string& row : {
           std::string("└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘"),
           std::string("┌─────────┬────────────────────────────────────────────────────────────────────┐"),
           "│ARMOR   1│" + spaces(33) + "o" + spaces(34) + "│",
           separator,
           kMinor,
           separator,
           kWounded,
           separator,
           kSerious,
           std::string("└─────────┴────────────────────────────────────────────────────────────────────┘"),
           std::string("┌──────────────────────────────────────────────────────────────────────────────┐"),
           kSkills,
           kAbilities,
           kTextClose,
           std::string("┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐"),
           std::string("│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │"),
           std::string("├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤"),
           std::string("│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │"),
           std::string("│> 5 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │"),
           std::string("│          │                │ involving arms │   Speed  6m    │   Speed  5m    │"),
           std::string("├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤"),
           std::string("│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │"),
           std::string("│>10 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │"),
           std::string("│          │                │ involving arms │ crawling only  │   No Movement  │"),
           std::string("├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤"),
           std::string("│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │"),
           std::string("│>20 to 27 │  UNCONSCIOUS   │                │                │                │"),
           std::string("│          │                │   No Action    │ Incapacitated! │   No Movement  │"),
           std::string("└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘"),
       }) {
    expected.push_back(row);
  }
  // The bottom rule of the attack table is the last thing, without a line end.
  expected.insert(expected.end(), kAttack.begin(), kAttack.end());
  // The list has no empty last entry, so this also checks that the sheet ends without a line end.
  EXPECT_EQ(test.lines(), expected);
}

}  // namespace
}  // namespace bestiary
