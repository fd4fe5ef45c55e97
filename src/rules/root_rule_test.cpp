/*
 * Checks the rule at zero, at small values and across one step of the floor.
 */
#include "rules/root_rule.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(RootRule, FloorOfTheRootOfFifteenTimesTheValue) {
  // The last two cases straddle 68 x 68 = 4624: 308 x 15 is 4620 and 309 x 15 is 4635.
  const float cases[][2] = {{0, 0}, {1, 3}, {10, 12}, {15, 15}, {16, 15}, {308, 67}, {309, 68}};
  for (const auto& c : cases) EXPECT_EQ(rootRule(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace bestiary
