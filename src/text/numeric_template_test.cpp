/*
 * Checks how numbers are printed into '#' fields, in three ways. Tables of hand-written cases pin
 * down rounding, signs, overflow and grouping, and go through both formatTemplate and a parsed
 * NumericTemplate, so the two must agree. A sweep over thousands of values compares the quick
 * field formatting with the exact expansion, then uses the exact text to build the rows expected
 * from whole templates. The remaining tests cover literal text, values wrapping round the
 * template, resuming by position, and the fault for a template without a field.
 */
#include "text/numeric_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp437.h"
#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

struct FieldCase {
  const char* field;
  float value;
  const char* text;
};

// GoogleTest finds this overload by the argument's namespace and uses it to name the failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << '"' << c.field << "\" with " << c.value;
}

class FieldFormTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldFormTest, FormatsTheValueIntoTheField) {
  EXPECT_EQ(formatTemplate(GetParam().field, {GetParam().value}), GetParam().text);
  EXPECT_EQ(NumericTemplate(GetParam().field).format({GetParam().value}), GetParam().text);
}

// A number too wide for its field is printed in full behind a '%'. A minus sign takes a digit
// position when the field has no '+', so -5 already overflows a single '#'.
INSTANTIATE_TEST_SUITE_P(
    SingleDigit, FieldFormTest,
    ::testing::Values(FieldCase{"#", 3, "3"}, FieldCase{"#", 12, "%12"}, FieldCase{"#", -5, "%-5"},
                    FieldCase{"#", 0, "0"}));

// Halves round away from zero, not to even: 6.5 gives 7 and -2.5 gives -3. The width is judged
// after rounding, so 99.5 becomes 100 and overflows two positions.
INSTANTIATE_TEST_SUITE_P(
    TwoDigits, FieldFormTest,
    ::testing::Values(FieldCase{"##", 7.5f, " 8"}, FieldCase{"##", -12, "%-12"},
                    FieldCase{"##", 0, " 0"}, FieldCase{"##", 99.5f, "%100"},
                    FieldCase{"##", 6.5f, " 7"}, FieldCase{"##", -2.5f, "-3"},
                    FieldCase{"##", -0.0f, "-0"}, FieldCase{"##", 0.05f, " 0"}));

// The sign of the value survives rounding to zero: -0.4 prints as "-0".
INSTANTIATE_TEST_SUITE_P(
    ThreeDigits, FieldFormTest,
    ::testing::Values(FieldCase{"###", 5, "  5"}, FieldCase{"###", -5, " -5"},
                    FieldCase{"###", -0.4f, " -0"}, FieldCase{"###", 1234, "%1234"},
                    FieldCase{"###", 0.5f, "  1"}, FieldCase{"###", 0.49f, "  0"},
                    FieldCase{"###", -0.5f, " -1"}));

// The sign stands in the '+' position, with the padding between it and the digits. On overflow the
// '%' comes before the sign.
INSTANTIATE_TEST_SUITE_P(
    LeadingSign, FieldFormTest,
    ::testing::Values(FieldCase{"+##", 5, "+ 5"}, FieldCase{"+##", -3.5f, "- 4"},
                    FieldCase{"+##", 10, "+10"}, FieldCase{"+##", 0, "+ 0"},
                    FieldCase{"+##", 100, "%+100"}, FieldCase{"+##", -0.4f, "- 0"},
                    FieldCase{"+##", -0.0f, "- 0"}));

INSTANTIATE_TEST_SUITE_P(
    TrailingSign, FieldFormTest,
    ::testing::Values(FieldCase{"##+", 5, " 5+"}, FieldCase{"##+", -5, " 5-"},
                    FieldCase{"##+", 123, "%123+"}));

INSTANTIATE_TEST_SUITE_P(
    PointWithoutDecimals, FieldFormTest,
    ::testing::Values(FieldCase{"##.", 7.5f, " 8."}, FieldCase{"##.", 0, " 0."},
                    FieldCase{"##.", 12.5f, "13."}));

// Rounding follows the float's real value: 2.675f lies slightly below 2.675 and gives 2.67, while
// 0.125f is an exact tie and goes up. A field without positions before the point omits the zero,
// so 0.96 rounded to 1.0 overflows ".#".
INSTANTIATE_TEST_SUITE_P(
    Decimals, FieldFormTest,
    ::testing::Values(FieldCase{"#####.##", 45.1f, "   45.10"}, FieldCase{"#####.##", 2.675f, "    2.67"},
                    FieldCase{"#####.##", 0.125f, "    0.13"}, FieldCase{"#####.##", 0.004f, "    0.00"},
                    FieldCase{"#####.##", 0.0006f, "    0.00"}, FieldCase{"#####.##", 0.006f, "    0.01"},
                    FieldCase{"#####.##", -0.07f, "   -0.07"}, FieldCase{"#####.##", 9.996f, "   10.00"},
                    FieldCase{".##", 0.5f, ".50"}, FieldCase{".##", 0, ".00"},
                    FieldCase{".#", 0.96f, "%1.0"}));

// The comma in the layout counts as a position, so there are six before the point: "45,100" and
// "-1,234" just fit, "123,456" needs seven.
INSTANTIATE_TEST_SUITE_P(
    Grouping, FieldFormTest,
    ::testing::Values(FieldCase{"#####,.##", 1234.5f, " 1,234.50"},
                    FieldCase{"#####,.##", 12.3f, "    12.30"},
                    FieldCase{"#####,.##", 0.5f, "     0.50"},
                    FieldCase{"#####,.##", 45100, "45,100.00"},
                    FieldCase{"#####,.##", 123456, "%123,456.00"},
                    FieldCase{"#####,.##", 99999.99f, "99,999.99"},
                    FieldCase{"#####,.##", 1000000, "%1,000,000.00"},
                    FieldCase{"#####,.##", -123456, "%-123,456.00"},
                    FieldCase{"#####,.##", -1234.5f, "-1,234.50"}));

// Fields of every shape the quick paths take, and some just beyond them (25
// positions, 9 decimals), print as the exact decimal expansion rounds, alone
// and as two fields of a template in both encodings and two rounds through
// one field (whole-number templates are written into copies of their blank
// round): halves and quarters, each side of every power of ten the paths'
// bounds reach, and random bit patterns.
TEST(NumericTemplate, EveryFieldPrintsAsTheExactExpansionRounds) {
  std::vector<float> values = {0.0f, -0.0f, 1e18f, -1e18f, 1e10f, 1e-30f, -1e-30f};
  // Quarters are exact in a float, so the halves among them are true ties.
  for (int quarter = -4000; quarter <= 4000; ++quarter) values.push_back(static_cast<float>(quarter) / 4);
  for (float power = 1e-9f; power < 1e20f; power *= 10) {
    // The 1e30f only gives nextafter its upward direction; it stays above every power the loop
    // reaches.
    for (const float value : {power, std::nextafter(power, 0.0f), std::nextafter(power, 1e30f)}) {
      values.push_back(value);
      values.push_back(-value);
    }
  }
  // The fixed seed repeats the same bit patterns on each run, so a failure can be reproduced. The
  // unsigned arithmetic wraps modulo 2^32.
  std::uint32_t bits = 12345;
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaNs have no digits to print, and an infinite value would raise fault 6.
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const char* layout : {"#", "##", "###", "+##", "##+", "+##+", "##.", "#####.##", "#####,.##", ".##", "#,###",
                             "###,###,###,###,###,###", "#########################", "##.#########", "+#,##.####"}) {
    const NumericTemplate field(layout);
    // One byte in code page 437 but three in UTF-8, so the fields start at different offsets in
    // the two encodings.
    const std::string bar = cp437("│");
    // The colon keeps the two '#' runs from merging into one field.
    const NumericTemplate twice(bar + layout + ":" + layout + bar);
    float previousValue = 0;
    std::string previous;
    appendFieldTextExactly(previous, field.field(0), previousValue);
    for (const float value : values) {
      std::string quick;
      std::string exact;
      appendFieldText(quick, field.field(0), value);
      appendFieldTextExactly(exact, field.field(0), value);
      if (quick != exact) ADD_FAILURE() << layout << " with " << value << ": " << quick << " against " << exact;
      const std::string row = bar + previous + ":" + exact + bar;
      // The text already in the output must survive, since these methods append.
      std::string filled = "kept";
      twice.appendTo(filled, {previousValue, value});
      if (filled != "kept" + row) ADD_FAILURE() << layout << " with " << value << ": " << filled << " against " << row;
      filled = "kept";
      twice.appendUtf8To(filled, {previousValue, value});
      if (filled != "kept" + utf8Of(row)) ADD_FAILURE() << layout << " with " << value << " in UTF-8: " << filled;
      // Two rounds through the one field.
      filled = "kept";
      field.appendTo(filled, {previousValue, value});
      if (filled != "kept" + previous + exact) ADD_FAILURE() << layout << " with " << value << " twice: " << filled;
      // Each value is printed in the second place now and in the first on the next turn, so both
      // fields see changing neighbours.
      previous = exact;
      previousValue = value;
    }
  }
}

TEST(NumericTemplate, FillsTheFieldsOfASheetRow) {
  EXPECT_EQ(formatTemplate(cp437("│ STRENGTH   :###│##"), {12, 3}), cp437("│ STRENGTH   : 12│ 3"));
  EXPECT_EQ(formatTemplate(cp437("│ Weight:#####,.## g"), {45100}), cp437("│ Weight:45,100.00 g"));
  EXPECT_EQ(formatTemplate(cp437("│>## to ## │  UNCONSCIOUS   │"), {7.5f, 15}),
            cp437("│> 8 to 15 │  UNCONSCIOUS   │"));
  EXPECT_EQ(formatTemplate(cp437("│ INTELLIGENCE##│##│"), {9, 0}), cp437("│ INTELLIGENCE 9│ 0│"));
}

TEST(NumericTemplate, KeepsFieldCharactersWithoutADigitPositionAsText) {
  // A point or comma that leads to no '#' stays literal, whereas the point directly before "##" in
  // the last case belongs to the field.
  EXPECT_EQ(formatTemplate("phys. checks ##", {4}), "phys. checks  4");
  EXPECT_EQ(formatTemplate("3,4 +x ##", {4}), "3,4 +x  4");
  EXPECT_EQ(formatTemplate("Melee-#", {12}), "Melee-%12");
  EXPECT_EQ(formatTemplate("a.## b", {0.5f}), "a.50 b");
}

TEST(NumericTemplate, WalksSeveralValuesThroughTheTemplate) {
  const struct {
    const char* layout;
    // Each list's backing array lives as long as the cases array, because the list is initialized
    // in place there.
    std::initializer_list<float> values;
    const char* text;
  } cases[] = {
      {"##", {1, 2, 3}, " 1 2 3"},
      // Wrapping starts again with the leading text.
      {"<##>", {1, 2}, "< 1>< 2>"},
      {"a## b## c", {1, 2, 3}, "a 1 b 2 ca 3 b"},
      // Output stops before the first field that gets no value.
      {"a## b## c", {1}, "a 1 b"},
      {"a## b## c", {1, 2}, "a 1 b 2 c"},
      {"a## b## c", {}, ""},
      // Literal field characters before, between and after the fields.
      {"+x.+##,#.#+. ..##++", {-1234.5f, 0.25f}, "+x.%-1,234.5-. ..25++"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatTemplate(c.layout, c.values), c.text) << c.layout;
    EXPECT_EQ(NumericTemplate(c.layout).format(c.values), c.text) << c.layout;
  }
}

TEST(NumericTemplate, ReturnsThePositionOfTheNextField) {
  const std::string row = "x## y## z";
  std::string output;
  std::size_t position = formatValue(row, 1, 0, output);
  // The second field's '#' is at index 5. The first call has already written " y", so the next one
  // must be given this position to continue without repeating or losing literals.
  EXPECT_EQ(position, 5u);
  position = formatValue(row, 2, position, output);
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(output, "x 1 y 2 z");
}

TEST(NumericTemplate, RefusesATemplateWithoutAField) {
  std::string output = "kept";
  EXPECT_EQ(testing::faultRaisedBy([&] { formatValue("phys. +, checks", 1, 0, output); }),
            fault::kIllegalFunctionCall);
  // The fault comes before anything is appended, even though the template starts with literal
  // text.
  EXPECT_EQ(output, "kept");
  EXPECT_EQ(testing::faultRaisedBy([] { NumericTemplate("phys. +, checks"); }), fault::kIllegalFunctionCall);
}

}  // namespace
}  // namespace bestiary
