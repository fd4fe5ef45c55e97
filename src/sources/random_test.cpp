/*
 * Pins the dice sequence by exact values and states, so a change to the generator's constants or
 * to the seeding shows up here. Exact float comparison works because each fraction is a 24-bit
 * state divided by a power of two.
 */
#include "sources/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bestiary {
namespace {

TEST(RandomGenerator, StartsFromTheRestartState) {
  RandomGenerator random;
  EXPECT_EQ(random.nextRandom(), 0.7055475115776062f);
  EXPECT_EQ(random.state(), 0xB49EC3u);
  EXPECT_EQ(random.nextRandom(), 0.5334240198135376f);
  EXPECT_EQ(random.state(), 0x888E7Au);
  EXPECT_EQ(random.nextRandom(), 0.5795186161994934f);
  EXPECT_EQ(random.state(), 0x945B55u);

  random.reset();
  EXPECT_EQ(random.nextRandom(), 0.7055475115776062f);
}

TEST(RandomGenerator, SeedsFromMidnight) {
  RandomGenerator random;
  random.seedFromTime(0.0f);
  // Seeding keeps the low byte of the old state, which is zero in the initial one.
  EXPECT_EQ(random.state(), 0u);
  EXPECT_EQ(random.nextRandom(), 12820163.0f / 16777216.0f);
  EXPECT_EQ(random.nextRandom(), 0.3576427698135376f);
}

TEST(RandomGenerator, SeedsFromNoon) {
  RandomGenerator random;
  random.seedFromTime(43200.0f);
  // As a double, 43200 has the upper half 0x40E51800; folding gives 0x1800 ^ 0x40E5 = 0x58E5,
  // placed above the low byte.
  EXPECT_EQ(random.state(), 0x58E500u);
  EXPECT_EQ(random.nextRandom(), 0.5505334734916687f);
  EXPECT_EQ(random.nextRandom(), 0.5140911340713501f);
}

TEST(RandomGenerator, ASeedNumberGivesTheStateOfATimeOfDay) {
  RandomGenerator random;
  random.seedFromNumber(0x58E5);
  EXPECT_EQ(random.state(), 0x58E500u);  // the state noon gives
  EXPECT_EQ(random.nextRandom(), 0.5505334734916687f);
  random.seedFromNumber(0);
  EXPECT_EQ(random.state(), 0u);  // midnight
  random.seedFromNumber(65535);
  EXPECT_EQ(random.state(), 0xFFFF00u);
}

TEST(RandomGenerator, StaysBelowOne) {
  RandomGenerator random;
  // The state just before the largest one, 0xFFFFFF.
  std::uint32_t before = 0;
  while (((before * 16598013u + 12820163u) & 0xFFFFFFu) != 0xFFFFFFu) ++before;
  random.setState(before);
  const float largest = random.nextRandom();
  EXPECT_EQ(largest, 16777215.0f / 16777216.0f);
  EXPECT_LT(largest, 1.0f);
  // Even the largest fraction must give a six on a die, never a seven.
  EXPECT_EQ(std::floor(largest * 6.0f) + 1.0f, 6.0f);
}

}  // namespace
}  // namespace bestiary
