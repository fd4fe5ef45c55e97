/*
 * Checks chosen rows of the built-in habitat table and the lookup by fractional number, including
 * both ends of its range.
 */
#include "catalogue/habitat_table.h"

#include <gtest/gtest.h>

#include "catalogue/builtin_catalogue.h"
#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

TEST(HabitatTable, ReadsFifteenRowsAndRoundsTheNumberToARow) {
  const HabitatTable habitats = builtinHabitatTable();
  EXPECT_EQ(habitats[0].name, "Tropical Forest, Jungle");
  EXPECT_EQ(habitats[0].subtypeModifier, -3);
  EXPECT_EQ(habitats[13].name, "Deep Ocean");
  EXPECT_EQ(habitats[13].sizeModifier, 3);
  EXPECT_EQ(habitats[14].encounterNumber, 9);
  // Halves go to the even neighbour: 2.5 gives habitat 2 and 3.5 gives habitat 4, which are
  // elements 1 and 3.
  EXPECT_EQ(habitatRow(habitats, 2.5f).name, "Temperate Forest, Woodland");
  EXPECT_EQ(habitatRow(habitats, 3.5f).name, "Scrub Forrest, Chaparral");
  EXPECT_EQ(habitatRow(habitats, 7.4f).name, "Wetlands, Swamp");
  EXPECT_EQ(habitatRow(habitats, 15).name, "Ocean Bottom");
  // 0.5 rounds to 0, just below the first habitat.
  EXPECT_EQ(testing::faultRaisedBy([&] { habitatRow(habitats, 0.5f); }), fault::kSubscriptOutOfRange);
  EXPECT_EQ(testing::faultRaisedBy([&] { habitatRow(habitats, 16); }), fault::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace bestiary
