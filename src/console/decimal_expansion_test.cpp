/*
 * Compares the exact decimal expansion of doubles with known digits, from zero to both ends of the
 * range. The digits carry no trailing zeros, so the point position is needed to recover the size
 * of the number.
 */
#include "console/decimal_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/fault.h"
#include "console/test_fault.h"

namespace bestiary {
namespace {

struct ExpansionCase {
  double value;
  const char* digits;
  // The value is 0.digits times ten to this power: 45100 is 0.451 * 10^5 and 0.0625 is 0.625 *
  // 10^-1.
  int pointPosition;
  bool negative;
};

class ExactDecimalTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExactDecimalTest, GivesEveryDigitOfTheBinaryValue) {
  const ExpansionCase& c = GetParam();
  const DecimalExpansion expansion = exactDecimal(c.value);
  EXPECT_EQ(expansion.digits, c.digits);
  EXPECT_EQ(expansion.pointPosition, c.pointPosition);
  // The sign is compared by itself because -0.0 and 0.0 have the same digits and position.
  EXPECT_EQ(expansion.negative, c.negative);
}

// The float literals widen to double without change, so 2.675f shows the digits of the nearest
// float and not just 2675.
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
                    ExpansionCase{0x1p-126, "11754943508222875079687365372222456778186655567720875215087517062784172594547271728515625", -37, false}));

TEST(ExactDecimal, ReachesTheExtremesOfTheDoubleRange) {
  const DecimalExpansion smallest = exactDecimal(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(smallest.pointPosition, -323);
  EXPECT_EQ(smallest.digits.substr(0, 10), "4940656458");
  // The value is 2^-1074, whose digits are those of 5^1074: 751 of them, ending in 5 like every
  // positive power of five. The point position is 751 - 1074 = -323.
  EXPECT_EQ(smallest.digits.size(), 751u);
  EXPECT_EQ(smallest.digits.back(), '5');

  const DecimalExpansion largest = exactDecimal(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.pointPosition, 309);
  EXPECT_EQ(largest.digits.substr(0, 10), "1797693134");
}

TEST(ExactDecimal, RefusesValuesWithoutDigits) {
  for (double value : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_EQ(testing::faultRaisedBy([&] { exactDecimal(value); }), fault::kOverflow) << value;
  }
}

}  // namespace
}  // namespace bestiary
