/*
 * Checks tick rounding and the midnight wrap with a fixed clock, and the real clock only for
 * plausible ranges.
 */
#include "sources/clock.h"

#include <gtest/gtest.h>

#include "sources/test_fixed_clock.h"

namespace bestiary {
namespace {

using testing::FixedClock;

TEST(TimeOfDay, AdvancesInTicksOfTheClock) {
  EXPECT_EQ(timeOfDay(FixedClock(43200)), 43200.0f);
  // 43200.123 seconds is tick 786242.24; tick 786242 lies at about 43200.1099, and the nearest
  // float is 43200.109375.
  EXPECT_EQ(timeOfDay(FixedClock(43200, 123)), 43200.109375f);
  EXPECT_EQ(timeOfDay(FixedClock(86399, 973)), 86400.0f);
  EXPECT_EQ(timeOfDay(FixedClock(86399, 972)), static_cast<float>(1572479.0 / 18.2));
  // The millisecond clock runs past midnight.
  EXPECT_EQ(timeOfDay(FixedClock(86399, 1000)), 0.0f);
}

TEST(SystemClock, StartsWithinTheDay) {
  const SystemClock clock;
  EXPECT_GE(clock.wallSecondsAtStart(), 0);
  EXPECT_LT(clock.wallSecondsAtStart(), 86400);
  EXPECT_GE(clock.millisecondsSinceStart(), 0);
}

}  // namespace
}  // namespace bestiary
