/*
 * Checks exactDecimal() and roundedDecimal() against literal expected digits and against the
 * slower route through longExpansion() and roundedDecimalOfExpansion(). Both routes share
 * binaryFormOf(), and both expansions end in expansionOf(), so a mistake there could show up
 * equally on each side; the literal cases cover that gap. The comparison tests collect up to five
 * mismatches and assert once after their loops.
 */
#include "text/decimal_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "text/fault.h"
#include "text/test_fault.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

struct ExpansionCase {
  // A float literal such as 2.675f widens to double without change, so the expected digits are
  // those of the float and not of the double 2.675.
  double value;
  const char* digits;
  int pointPosition;
  bool negative;
};

class ExactDecimalTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExactDecimalTest, GivesEveryDigitOfTheBinaryValue) {
  const ExpansionCase& c = GetParam();
  const DecimalExpansion expansion = exactDecimal(c.value);
  EXPECT_EQ(expansion.digits, c.digits);
  EXPECT_EQ(expansion.pointPosition, c.pointPosition);
  EXPECT_EQ(expansion.negative, c.negative);
}

// The point position is the digit count before trailing zeros are dropped, plus the decimal
// exponent. 45100 has five digits and keeps "451" with position 5; 0.0625 is 1 * 2^-4, so its
// digits are 5^4 = 625 and its position is 3 - 4 = -1.
INSTANTIATE_TEST_SUITE_P(
    Values, ExactDecimalTest,
    ::testing::Values(ExpansionCase{0.0, "0", 1, false}, ExpansionCase{-0.0, "0", 1, true},
                    ExpansionCase{7.0, "7", 1, false}, ExpansionCase{45100.0, "451", 5, false},
                    ExpansionCase{-12.0, "12", 2, true}, ExpansionCase{0.125, "125", 0, false},
                    ExpansionCase{0.0625, "625", -1, false},
                    ExpansionCase{2.675f, "26749999523162841796875", 1, false},
                    ExpansionCase{0.1f, "100000001490116119384765625", 0, false},
                    ExpansionCase{99999.99f, "999999921875", 5, false},
                    ExpansionCase{1e20f, "100000002004087734272", 21, false},
                    ExpansionCase{0x1p-126, "11754943508222875079687365372222456778186655567720875215087517062784172594547271728515625", -37, false}),
    [](const auto& info) { return testing::caseName(info.index, std::string(info.param.negative ? "-" : "") + info.param.digits); });

// The smallest subnormal is 2^-1074, whose digits are those of 5^1074: 751 of them, giving
// position 751 - 1074 = -323. Both extremes are far outside 128 bits and so go through
// longExpansion().
TEST(ExactDecimal, ReachesTheExtremesOfTheDoubleRange) {
  const DecimalExpansion smallest = exactDecimal(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(smallest.pointPosition, -323);
  EXPECT_EQ(smallest.digits.substr(0, 10), "4940656458");
  EXPECT_EQ(smallest.digits.size(), 751u);
  EXPECT_EQ(smallest.digits.back(), '5');

  const DecimalExpansion largest = exactDecimal(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.pointPosition, 309);
  EXPECT_EQ(largest.digits.substr(0, 10), "1797693134");
}

TEST(ExactDecimal, TheShortCutGivesTheDigitsOfLongMultiplication) {
  std::vector<double> differing;
  const auto check = [&](double value) {
    const DecimalExpansion fast = exactDecimal(value);
    const DecimalExpansion slow = exactDecimalByLongMultiplication(value);
    const bool same = fast.digits == slow.digits && fast.pointPosition == slow.pointPosition &&
                      fast.negative == slow.negative;
    if (!same && differing.size() < 5) differing.push_back(value);
  };
  // Sheet-sized values: tenths, hundredths and thousandths up to a million, both signs.
  for (int k = -100'000; k <= 10'000'000; k += 37) {
    check(static_cast<float>(k) / 100.0f);
    check(static_cast<float>(k) / 1000.0f);
    check(static_cast<float>(k) / 10.0f);
  }
  // Every finite float and double may come up: random bit patterns, and the
  // powers of two on both sides of where 128 bits stop sufficing.
  std::mt19937_64 bits(20261217);
  // Both patterns are drawn before the conditions that skip values, so changing i % 10 does not
  // shift the values later passes see.
  for (int i = 0; i < 300'000; ++i) {
    const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(single)) check(single);
    const auto wide = std::bit_cast<double>(bits());
    if (std::isfinite(wide) && i % 10 == 0) check(wide);
  }
  // For mantissa 1.0 the short cut ends at 2^127 upwards, as 2^128 needs 129 bits, and at 2^-55
  // downwards, where kPowersOfFive ends. The longer mantissas leave it sooner on the negative
  // side.
  for (int power = -80; power <= 140; ++power) {
    for (const double mantissa : {1.0, 1.5, 0x1.fffffep0, 0x1.fffffffffffffp0, 0x1.0000000000001p0}) {
      check(std::ldexp(mantissa, power));
      check(-std::ldexp(mantissa, power));
    }
  }
  EXPECT_TRUE(differing.empty()) << "first differing value " << (differing.empty() ? 0.0 : differing[0]);
}

TEST(RoundedDecimal, WholeNumberRoundingEqualsRoundingTheExactDigits) {
  std::vector<std::pair<double, int>> differing;
  // RoundedDecimal carries no sign, so negative values are compared by magnitude alone.
  const auto check = [&](double value, int decimals) {
    const RoundedDecimal fast = roundedDecimal(value, decimals);
    const RoundedDecimal exact = roundedDecimalOfExpansion(exactDecimalByLongMultiplication(value), decimals);
    const bool same = fast.integerDigits == exact.integerDigits && fast.decimalDigits == exact.decimalDigits;
    if (!same && differing.size() < 5) differing.emplace_back(value, decimals);
  };
  // Halves and near-halves at each place, sheet-sized values, random floats.
  for (int decimals = 0; decimals <= 6; ++decimals) {
    for (int k = -20'000; k <= 2'000'000; k += 13) {
      check(static_cast<float>(k) / 1000.0f, decimals);
      // Puts a 5 at the first dropped place: k = 12 with two decimals gives 12.5 / 100 = 0.125.
      // Where the quotient has no exact double, the value falls just beside the half, and both
      // routes must agree on which side.
      check((k + 0.5) / std::pow(10.0, decimals), decimals);
    }
  }
  std::mt19937_64 bits(1217);
  for (int i = 0; i < 200'000; ++i) {
    const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(single)) check(single, i % 8);
  }
  // 19 decimals is the most shortRounding() accepts and 20 makes it decline. The powers also cross
  // its other limits: a shift above 120, and whole values needing more than 64 bits.
  for (const int decimals : {0, 2, 19, 20}) {
    for (int power = -130; power <= 70; ++power) check(std::ldexp(1.0, power), decimals);
  }
  // The streamed operands are evaluated only when the expectation fails, so differing[0] is not
  // read from an empty vector.
  EXPECT_TRUE(differing.empty()) << "first differing value " << differing[0].first << " with "
                                 << differing[0].second << " decimals";
  EXPECT_EQ(roundedDecimal(2.675f, 2).decimalDigits, "67");
  EXPECT_EQ(roundedDecimal(0.125, 2).decimalDigits, "13");
  EXPECT_EQ(roundedDecimal(99.996, 2).integerDigits, "100");
}

// The check has to come before the bits are read: binaryFormOf() would take infinity for 2^52 *
// 2^972 = 2^1024 and yield ordinary digits.
TEST(ExactDecimal, RefusesValuesWithoutDigits) {
  for (double value : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_EQ(testing::faultRaisedBy([&] { exactDecimal(value); }), fault::kOverflow) << value;
  }
}

}  // namespace
}  // namespace bestiary
