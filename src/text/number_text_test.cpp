/*
 * Checks numberToText() by the shape of its result: fixed notation, exponent notation, zero and
 * ties. The expected texts include the leading blank or minus. Each suite feeds the same
 * parameterised test, so a new case needs only a value and its text in the suite it belongs to.
 */
#include "text/number_text.h"
#include "text/test_case_name.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

struct TextCase {
  float value;
  const char* text;
};

class NumberToTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToTextTest, ShowsTheValue) {
  EXPECT_EQ(numberToText(GetParam().value), GetParam().text) << GetParam().value;
}

// Fixed form needs an exponent of at most 6, and exponent minus significant digits of at least -8.
// 0.0000001 just fits with -7 - 1 = -8, as does a third with -1 - 7 = -8.
INSTANTIATE_TEST_SUITE_P(
    FixedNotation, NumberToTextTest,
    ::testing::Values(TextCase{5.0f, " 5"}, TextCase{-3.0f, "-3"}, TextCase{0.5f, " .5"},
                    TextCase{-0.25f, "-.25"}, TextCase{0.1f, " .1"}, TextCase{1.0f / 3.0f, " .3333333"},
                    TextCase{7.5f, " 7.5"}, TextCase{123.456f, " 123.456"},
                    TextCase{1234567.0f, " 1234567"}, TextCase{0.001f, " .001"},
                    TextCase{0.0000001f, " .0000001"}, TextCase{3.1666667f, " 3.166667"},
                    TextCase{1000000.0f, " 1000000"}, TextCase{-1.5f, "-1.5"}),
    [](const auto& info) { return testing::caseName(info.index, "value " + testing::caseText(info.param.value)); });

// 1e-8 gives -8 - 1 = -9 and 0.00001234 gives -5 - 4 = -9, both one past the limit for fixed form.
// 99999999 has no float of its own and becomes 100000000, hence "1E+08".
INSTANTIATE_TEST_SUITE_P(
    ExponentNotation, NumberToTextTest,
    ::testing::Values(TextCase{12345678.0f, " 1.234568E+07"}, TextCase{99999999.0f, " 1E+08"},
                    TextCase{1e-8f, " 1E-08"}, TextCase{1.5e20f, " 1.5E+20"},
                    TextCase{0.00001234f, " 1.234E-05"}, TextCase{-12345678.0f, "-1.234568E+07"},
                    TextCase{3.4028235e38f, " 3.402823E+38"}, TextCase{1.4e-45f, " 1.401298E-45"}),
    [](const auto& info) { return testing::caseName(info.index, "value " + testing::caseText(info.param.value)); });

// Negative zero shows a blank, not a minus, because numberToText() returns for the digits "0"
// before it looks at the sign.
INSTANTIATE_TEST_SUITE_P(Zero, NumberToTextTest,
                         ::testing::Values(TextCase{0.0f, " 0"}, TextCase{-0.0f, " 0"}),
    [](const auto& info) { return testing::caseName(info.index, "value " + testing::caseText(info.param.value)); });

// Ties are decided on the exact binary value: these floats lie exactly halfway
// between two seven-digit numbers.
INSTANTIATE_TEST_SUITE_P(
    TiesToEven, NumberToTextTest,
    ::testing::Values(TextCase{16777215.0f, " 1.677722E+07"},   // 1677721|5 -> even 2
                    TextCase{10000005.0f, " 1E+07"},           // 1000000|5 -> stays even 0
                    TextCase{10000015.0f, " 1.000002E+07"},    // 1000001|5 -> up to even 2
                    TextCase{1234.5625f, " 1234.562"},         // 1234562|5 -> stays even 2
                    TextCase{1234.6875f, " 1234.688"}),  // 1234687|5 -> up to even 8
    [](const auto& info) { return testing::caseName(info.index, "value " + testing::caseText(info.param.value)); });

}  // namespace
}  // namespace bestiary
