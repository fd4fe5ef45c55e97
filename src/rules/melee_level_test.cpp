/*
 * Checks the level at each bound and one point above it, including the wider steps that end at 15
 * and 17.
 */
#include "rules/melee_level.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(MeleeLevel, StepsAtTheRawDexterityBounds) {
  const float levels[][2] = {{8, 0}, {10, 0}, {11, 1}, {12, 2}, {13, 3},
                             {14, 4}, {15, 4}, {16, 5}, {17, 5}, {18, 6}};
  for (const auto& l : levels) EXPECT_EQ(meleeLevelFor(l[0]), l[1]) << l[0];
}

}  // namespace
}  // namespace bestiary
