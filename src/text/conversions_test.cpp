/*
 * Pins down the rounding conversions where they can go wrong: at ties, at the ends of their
 * ranges, and at magnitudes where a floating-point value no longer has a fraction. Input out of
 * range goes through expectOverflow, which wants a fault code in place of a result. floorValue is
 * checked against hand-picked numbers, then against std::floor over fixed, evenly spaced and
 * pseudo-random values.
 */
#include "text/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

// Takes the conversion as a callable, so that it runs inside faultRaisedBy and its fault comes
// back as a code to compare.
template <typename Call>
void expectOverflow(Call call) {
  EXPECT_EQ(testing::faultRaisedBy(call), fault::kOverflow);
}

TEST(RoundToWhole, RoundsHalfToEven) {
  EXPECT_EQ(roundToWhole(0.5), 0);
  EXPECT_EQ(roundToWhole(1.5), 2);
  EXPECT_EQ(roundToWhole(2.5), 2);
  EXPECT_EQ(roundToWhole(3.5), 4);
  EXPECT_EQ(roundToWhole(-2.5), -2);
  EXPECT_EQ(roundToWhole(-3.5), -4);
  EXPECT_EQ(roundToWhole(2.4999999), 2);
  EXPECT_EQ(roundToWhole(2.5000001), 3);
  EXPECT_EQ(roundToWhole(-0.6), -1);
  // From 2^52 neighbouring doubles are 1 apart, so adding 0.5 and truncating would give
  // 4503599627370498 here.
  EXPECT_EQ(roundToWhole(0x1p52 + 1), 4503599627370497);
}

TEST(RoundToWhole, RefusesValuesOutside64Bits) {
  expectOverflow([] { roundToWhole(std::nan("")); });
  expectOverflow([] { roundToWhole(std::numeric_limits<double>::infinity()); });
  expectOverflow([] { roundToWhole(0x1p63); });
  // The range is lopsided: -2^63 is the smallest 64-bit value and must pass, while 2^63 is one
  // above the largest.
  EXPECT_EQ(roundToWhole(-0x1p63), std::numeric_limits<std::int64_t>::min());
}

TEST(ToWhole16, RoundsHalfToEvenInsideTheRange) {
  EXPECT_EQ(toWhole16(-32768.5f), -32768.0f);
  EXPECT_EQ(toWhole16(32767.4f), 32767.0f);
  EXPECT_EQ(toWhole16(6.5f), 6.0f);
  EXPECT_EQ(toWhole16(-7.5f), -8.0f);
}

TEST(ToWhole16, RaisesOverflowOutsideTheRange) {
  // This tie would go to the even 32768, one past the 16-bit maximum, whereas -32768.5 goes to
  // -32768 and still fits.
  expectOverflow([] { toWhole16(32767.5f); });
  expectOverflow([] { toWhole16(-32768.51f); });
  expectOverflow([] { toWhole16(std::nanf("")); });
}

TEST(FloorValue, TakesTheLargestWholeNumberNotAbove) {
  EXPECT_EQ(floorValue(7.9f), 7.0f);
  EXPECT_EQ(floorValue(-0.5f), -1.0f);
  EXPECT_EQ(floorValue(-7.2f), -8.0f);
  EXPECT_EQ(floorValue(8388609.0f), 8388609.0f);
  EXPECT_EQ(floorValue(-8388609.0f), -8388609.0f);
  EXPECT_EQ(floorValue(7.9), 7.0);
  EXPECT_EQ(floorValue(-7.2), -8.0);
}

// Bit for bit, so that the sign of a zero counts too.
template <typename Real, typename Bits>
void expectLibraryFloor(const std::vector<Real>& values) {
  for (const Real value : values) {
    // Many bit patterns are NaN, so here only being NaN is compared, not the bits.
    if (std::isnan(value)) {
      ASSERT_TRUE(std::isnan(floorValue(value)));
      continue;
    }
    ASSERT_EQ(std::bit_cast<Bits>(floorValue(value)), std::bit_cast<Bits>(std::floor(value))) << value;
  }
}

// The same as std::floor for every kind of value: whole numbers and halves
// around the powers of two where values stop having fractions, the extremes,
// and random bit patterns.
TEST(FloorValue, AgreesWithTheLibraryFloor) {
  std::vector<float> singles = {0x1p23f, -0x1p23f, 0x1p23f - 0.5f, -0x1p23f + 0.5f, 0x1p24f, 0x1p31f, -0x1p31f,
                                0x1p-149f, -0x1p-149f, std::numeric_limits<float>::max(),
                                -std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()};
  std::vector<double> doubles = {0x1p52, -0x1p52, 0x1p52 - 0.5, -0x1p52 + 0.5, 0x1p53, 0x1p63, -0x1p63, 0x1p64,
                                 0x1p-1074, -0x1p-1074, std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::infinity()};
  for (int k = -3000; k <= 3000; ++k) {
    singles.push_back(static_cast<float>(k) / 4.0f);
    doubles.push_back(k / 4.0);
  }
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 bits(52);
  for (int i = 0; i < 500'000; ++i) {
    singles.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
    doubles.push_back(std::bit_cast<double>(bits()));
  }
  expectLibraryFloor<float, std::uint32_t>(singles);
  expectLibraryFloor<double, std::uint64_t>(doubles);
}

// EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign bit is read directly.
TEST(FloorValue, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(floorValue(-0.0f)));
  EXPECT_FALSE(std::signbit(floorValue(0.0f)));
  EXPECT_TRUE(std::signbit(floorValue(-0.0)));
  EXPECT_FALSE(std::signbit(floorValue(0.3f)));
}

}  // namespace
}  // namespace bestiary
