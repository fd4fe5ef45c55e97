/*
 * Checks the dice totals against known fractions, the number of draws, and the full range that
 * rounding allows.
 */
#include "encounter/dice.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(Dice, SumTheFractionsOfAFreshGeneratorInOrder) {
  // The first fractions are .7055475, .5334240 and .5795186.
  RandomGenerator random;
  EXPECT_EQ(roll2D(random), 9);  // 7.43 rounds to 7
  random.reset();
  EXPECT_EQ(roll3D(random), 14);  // 10.91 rounds to 11
  RandomGenerator counted;
  for (int i = 0; i < 3; ++i) counted.nextRandom();
  EXPECT_EQ(random.state(), counted.state());
}

TEST(Dice, RoundingReachesBothEndsOfTheRange) {
  RandomGenerator random;
  float low2 = 99, high2 = 0, low3 = 99, high3 = 0;
  // A 21 needs the three scaled fractions to total at least 17.5, roughly one roll in ten
  // thousand, so a short loop could miss the ends.
  for (int i = 0; i < 200000; ++i) {
    const float two = roll2D(random);
    const float three = roll3D(random);
    low2 = std::min(low2, two);
    high2 = std::max(high2, two);
    low3 = std::min(low3, three);
    high3 = std::max(high3, three);
  }
  EXPECT_EQ(low2, 2);
  EXPECT_EQ(high2, 14);
  EXPECT_EQ(low3, 3);
  EXPECT_EQ(high3, 21);
}

}  // namespace
}  // namespace bestiary
