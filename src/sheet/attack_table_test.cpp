/*
 * Checks the attack table from record to text: buildAttackTable turns a small creature record into
 * a Sheet, printAttackTable writes it to a FileCatcher, and the caught lines are compared. The
 * expected rows follow one calculation: strength bonus plus scaled damage gives a total, which is
 * spread over the rolls so that the highest roll gets all of it, fractions dropped. The dice count
 * picks one of three frames, and the damage type or the attack name gives the label.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "sheet/attack_table.h"
#include "sheet/test_sheet_output.h"

namespace bestiary {
namespace {

// Each of the three frames is 80 characters wide: a label of 12 with six cells of 10, a label of
// 12 with eleven cells of 5, or a label of 14 with sixteen cells of 3.
const std::vector<std::string> kOneDieHead = {
    "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
    "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
    "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤"};
const std::string kOneDieBottom =
    "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘";
const std::vector<std::string> kTwoDiceHead = {
    "┌────────────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┐",
    "│    2D6     │  2  │  3  │  4  │  5  │  6  │  7  │  8  │  9  │ 10  │ 11  │ 12  │",
    "├────────────┼═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════╪═════┤"};
const std::string kTwoDiceBottom =
    "└────────────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┘";
const std::vector<std::string> kThreeDiceHead = {
    "┌──────────────┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐",
    "│     3D6      │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │ 9 │10 │11 │12 │13 │14 │15 │16 │17 │18 │",
    "├──────────────┼═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══┤"};
const std::string kThreeDiceBottom =
    "└──────────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘";

// The default name "1" leaves the label to the damage type: Claws for cut, Teeth for imp, Crush
// for cru.
CreatureRecord attacker(float strength, float dice, float adds, const std::string& type,
                        const std::string& name = "1") {
  return {.strength = strength, .damageDice = dice, .damageAdds = adds, .damageType = type,
          .attackName = name};
}

// The file lines of the table: head, the roll row, and the bottom rule with no line end.
std::vector<std::string> tableLines(const std::vector<std::string>& head, const std::string& row,
                                    const std::string& bottom) {
  std::vector<std::string> lines = head;
  lines.push_back(row);
  lines.push_back(bottom);
  return lines;
}

Sheet tableOf(const CreatureRecord& creature) {
  Sheet sheet;
  buildAttackTable(creature, sheet);
  return sheet;
}

// If the bottom rule ended its line, lines() would return one more, empty entry and the
// comparisons with tableLines would fail.
std::vector<std::string> writtenTable(const Sheet& sheet) {
  testing::FileCatcher file;
  printAttackTable(file, sheet);
  return file.lines();
}

std::vector<std::string> writtenTable(const CreatureRecord& creature) { return writtenTable(tableOf(creature)); }

// The total is 10, so roll n shows floor(10 x n / 6): 1.67 gives 1, 3.33 gives 3, and roll 6 gives
// the full 10.
TEST(AttackTable, OneDieCuttingAttack) {
  const Sheet sheet = tableOf(attacker(13, 1, 2, "cut"));
  EXPECT_EQ(writtenTable(sheet),
            tableLines(kOneDieHead,
                       "│   Claws    │     1    │     3    │     5    │     6    │     8    │    10    │",
                       kOneDieBottom));
  EXPECT_EQ(sheet.attackLabel, "Claws");
}

// Damage is floor((12 - 1) x 2 / 1.5) = 14, and strength 20 adds 4. The total of 18 is shared over
// twelfths: roll 3 gives 4.5, shown as 4.
TEST(AttackTable, TwoDiceImpalingAttack) {
  EXPECT_EQ(writtenTable(attacker(20, 2, -1, "imp")),
            tableLines(kTwoDiceHead,
                       "│   Teeth    │  3  │  4  │  6  │  7  │  9  │ 10  │ 12  │ 13  │ 15  │ 16  │ 18  │",
                       kTwoDiceBottom));
}

TEST(AttackTable, NegativeTotalBecomesOneAndZeroStays) {
  // Strength 0.5 (-3) + floor(1 / 1.5) = -3.
  EXPECT_EQ(writtenTable(attacker(0.5f, 1, -5, "cru")),
            tableLines(kOneDieHead,
                       "│   Crush    │     0    │     0    │     0    │     0    │     0    │     1    │",
                       kOneDieBottom));
  // Here the bonus is 0 and floor(1 / 1.5) is 0. A total of exactly 0 is not raised to 1, so roll
  // 6 shows 0 too.
  EXPECT_EQ(writtenTable(attacker(7, 1, -5, "cru")),
            tableLines(kOneDieHead,
                       "│   Crush    │     0    │     0    │     0    │     0    │     0    │     0    │",
                       kOneDieBottom));
}

// Values of three digits do not fit a cell of 3, so they are written in full behind a % and push
// the row wider: seven such cells make it 87 characters instead of 80.
TEST(AttackTable, ThreeDiceDivideBeforeMultiplying) {
  // Strength 9 (+1) + floor(112 x 2 / 1.5) = 150; 150 / 18 x 15 stays below 125.
  EXPECT_EQ(writtenTable(attacker(9, 18, 4, "imp")),
            tableLines(kThreeDiceHead,
                       "│    Teeth     │25 │33 │41 │50 │58 │66 │75 │83 │91 │%100 │%108 │%116 │%124 │%133 "
                       "│%141 │%150 │",
                       kThreeDiceBottom));
}

// Up to one die, 0 included, uses the 1D6 frame, more than one and up to two the 2D6 frame, and
// anything above that the 3D6 frame. Index 1 is the line that names the dice.
TEST(AttackTable, DiceCountChoosesTheLayout) {
  EXPECT_EQ(writtenTable(attacker(10, 1, 0, "cut"))[1], kOneDieHead[1]);
  EXPECT_EQ(writtenTable(attacker(10, 0, 0, "cut"))[1], kOneDieHead[1]);
  EXPECT_EQ(writtenTable(attacker(10, 1.5f, 0, "cut"))[1], kTwoDiceHead[1]);
  EXPECT_EQ(writtenTable(attacker(10, 2, 0, "cut"))[1], kTwoDiceHead[1]);
  EXPECT_EQ(writtenTable(attacker(10, 2.5f, 0, "cut"))[1], kThreeDiceHead[1]);
}

TEST(AttackTable, AttackNameReplacesTheLabelAndIsCentred) {
  // 1D+2 cut at strength 13 totals 10, as above.
  EXPECT_EQ(writtenTable(attacker(13, 1, 2, "cut", "Claws&Teeth"))[3],
            "│Claws&Teeth │     1    │     3    │     5    │     6    │     8    │    10    │");
  // Only "1" stands for the default label here; "2" is printed as a name. Of its 11 blanks the odd
  // one goes to the right, 5 before and 6 after.
  EXPECT_EQ(writtenTable(attacker(13, 1, 2, "cut", "2"))[3],
            "│     2      │     1    │     3    │     5    │     6    │     8    │    10    │");
  // 3D+0 cut at strength 13 totals 20.
  EXPECT_EQ(writtenTable(attacker(13, 3, 0, "cut", "Bite"))[3],
            "│     Bite     │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │10 │11 │12 │13 │14 │15 │16 │17 │18 │20 │");
}

TEST(AttackTable, UnknownDamageTypeHasNoLabel) {
  const Sheet sheet = tableOf(attacker(7, 1, 0, "bash"));
  // Multiplier 1: bonus 0 + floor(6 / 1.5) = 4.
  EXPECT_EQ(writtenTable(sheet)[3],
            "│            │     0    │     1    │     2    │     2    │     3    │     4    │");
  // The missing label still fills its cell with 12 blanks, so the columns stay aligned.
  EXPECT_EQ(sheet.attackLabel, "");
}

}  // namespace
}  // namespace bestiary
