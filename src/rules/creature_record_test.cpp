/*
 * Checks the table's bounds, its index rounding and its reset through the public interface.
 */
#include "rules/creature_record.h"

#include <gtest/gtest.h>

#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

// Gives the number of the fault the lookup raises, or 0 when there is none; the const reference
// selects the const overload.
int faultOf(const CreatureTable& table, float index) {
  return testing::faultRaisedBy([&] { table.at(index); });
}

TEST(CreatureTable, IndexOutsideTheTableIsFaultNine) {
  const CreatureTable table;
  EXPECT_EQ(faultOf(table, -1), fault::kSubscriptOutOfRange);
  EXPECT_EQ(faultOf(table, 200), fault::kSubscriptOutOfRange);
  EXPECT_EQ(faultOf(table, 199.5f), fault::kSubscriptOutOfRange);  // rounds to 200
  EXPECT_EQ(faultOf(table, -0.6f), fault::kSubscriptOutOfRange);
  EXPECT_EQ(faultOf(table, 0), 0);
  EXPECT_EQ(faultOf(table, 199), 0);
  EXPECT_EQ(faultOf(table, -0.5f), 0);  // rounds to 0
}

TEST(CreatureTable, FloatIndexRoundsHalfToEven) {
  CreatureTable table;
  // Addresses are compared because fresh entries all hold the same content. 2.5 goes down and 3.5
  // goes up, each to its even neighbour.
  EXPECT_EQ(&table.at(2.5f), &table.at(2));
  EXPECT_EQ(&table.at(3.5f), &table.at(4));
  EXPECT_EQ(&table.at(1.4f), &table.at(1));
  EXPECT_NE(&table.at(1), &table.at(2));
}

TEST(CreatureTable, ClearEmptiesEveryEntryAndResetsTheCount) {
  CreatureTable table;
  // The first two entries and the last stand for the whole array, with text, number and flag
  // fields filled.
  for (int i : {0, 1, 199}) {
    CreatureRecord& c = table.at(static_cast<float>(i));
    c.name = "Wolf";
    c.strength = 7;
    c.weightMax = 170;
    c.skills = "Tracking-4";
    c.isPreconverted = true;
  }
  // Differs from 199, so that the reset of the count can be seen.
  table.creatureCount = 46;
  table.clear();
  for (int i : {0, 1, 199}) {
    const CreatureRecord& c = table.at(static_cast<float>(i));
    EXPECT_EQ(c.name, "");
    EXPECT_EQ(c.strength, 0);
    EXPECT_EQ(c.weightMax, 0);
    EXPECT_EQ(c.skills, "");
    EXPECT_FALSE(c.isPreconverted);
  }
  EXPECT_EQ(table.creatureCount, 199);
}

}  // namespace
}  // namespace bestiary
