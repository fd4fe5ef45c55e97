#include "sheet/sheet_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "text/fault.h"
#include "text/number_text.h"
#include "text/test_fault.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

struct NumberCase {
  std::string layout;
  std::size_t field;
  float value;
  std::string text;
  float shown;
};

class SheetNumberOf : public ::testing::TestWithParam<NumberCase> {};

// The text is what the field prints of the value: shown is the number it reads as.
TEST_P(SheetNumberOf, KeepsTheValueAndWhatItsFieldShows) {
  const NumberCase& c = GetParam();
  const NumericTemplate layout(c.layout);
  const SheetNumber number = sheetNumber(layout, c.field, c.value);
  EXPECT_EQ(number.value, c.value);
  EXPECT_EQ(layout.fieldText(c.field, c.value), c.text);
  EXPECT_EQ(number.shown, c.shown);
  EXPECT_FALSE(std::signbit(number.shown) && number.shown == 0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, SheetNumberOf,
    ::testing::Values(NumberCase{"###", 0, 2.5f, "  3", 3},  // half away from zero, not to even
                      NumberCase{"###", 0, -2.5f, " -3", -3},
                      NumberCase{"###", 0, 0.5f, "  1", 1},
                      NumberCase{"###", 0, 2.4f, "  2", 2},
                      NumberCase{"###", 0, -0.4f, " -0", 0},
                      NumberCase{"###", 0, -0.0f, " -0", 0},  // the field keeps the sign; shown does not
                      NumberCase{"+##", 0, -10.0f / 3.0f, "- 3", -3},
                      NumberCase{"+##", 0, 0, "+ 0", 0},
                      NumberCase{"##", 0, 136, "%136", 136}),
    [](const auto& info) { return testing::caseName(info.index, "value " + testing::caseText(info.param.value)); });

INSTANTIATE_TEST_SUITE_P(
    TwoDecimals, SheetNumberOf,
    ::testing::Values(NumberCase{"#####.##", 0, 0.125f, "    0.13", 0.13f},
                      NumberCase{"#####.##", 0, -0.125f, "   -0.13", -0.13f},
                      // 1.005 is 1.00499999523 as a float: it rounds down.
                      NumberCase{"#####.##", 0, 1.005f, "    1.00", 1},
                      NumberCase{"#####.##", 0, -0.004f, "   -0.00", 0},
                      NumberCase{"#####,.##", 0, 1353.4567f, " 1,353.46", 1353.46f},
                      // The field's own decimals count: the second field of the template.
                      NumberCase{"### #.##", 1, 0.125f, "0.13", 0.13f},
                      NumberCase{"### #.##", 2, 0.125f, "  0", 0}),
    [](const auto& info) { return testing::caseName(info.index, "value " + testing::caseText(info.param.value)); });

TEST(SheetNumber, ValueWithoutDigitsIsAnOverflow) {
  const NumericTemplate layout("###");
  EXPECT_EQ(testing::faultRaisedBy([&] { sheetNumber(layout, 0, std::numeric_limits<float>::infinity()); }),
            fault::kOverflow);
}

// Whole numbers take a short cut to their text form: every whole number to
// 100,000 of either sign, each side of every power of ten to 10^8, and
// fractions, zeros, huge and random values read as numberToText() writes them.
TEST(SheetNumber, NumberTextIsNumberToTexts) {
  std::vector<float> values = {0.0f, -0.0f, 0.5f, -2.25f, 19.0f / 6.0f, 1e-9f, 3e12f, -1e30f};
  for (int whole = -100'000; whole <= 100'000; ++whole) values.push_back(static_cast<float>(whole));
  for (float power = 1; power <= 1e8f; power *= 10) {
    for (const float value : {power - 1, power, power + 1, std::nextafter(power, 0.0f)}) {
      values.push_back(value);
      values.push_back(-value);
    }
  }
  std::uint32_t bits = 977;
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
    values.push_back(std::trunc(static_cast<float>(bits % 20'000'000) - 1e7f));
  }
  for (const float value : values) {
    std::string text = "kept";
    appendNumberText(text, value);
    if (text != "kept" + numberToText(value)) ADD_FAILURE() << value << ": " << text << " against " << numberToText(value);
  }
}

}  // namespace
}  // namespace bestiary
