#include "text/numeric_template.h"

#include <gtest/gtest.h>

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

void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << '"' << c.field << "\" with " << c.value;
}

class FieldFormTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldFormTest, FormatsTheValueIntoTheField) {
  EXPECT_EQ(formatTemplate(GetParam().field, {GetParam().value}), GetParam().text);
  EXPECT_EQ(NumericTemplate(GetParam().field).format({GetParam().value}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    SingleDigit, FieldFormTest,
    ::testing::Values(FieldCase{"#", 3, "3"}, FieldCase{"#", 12, "%12"}, FieldCase{"#", -5, "%-5"},
                    FieldCase{"#", 0, "0"}));

INSTANTIATE_TEST_SUITE_P(
    TwoDigits, FieldFormTest,
    ::testing::Values(FieldCase{"##", 7.5f, " 8"}, FieldCase{"##", -12, "%-12"},
                    FieldCase{"##", 0, " 0"}, FieldCase{"##", 99.5f, "%100"},
                    FieldCase{"##", 6.5f, " 7"}, FieldCase{"##", -2.5f, "-3"},
                    FieldCase{"##", -0.0f, "-0"}, FieldCase{"##", 0.05f, " 0"}));

INSTANTIATE_TEST_SUITE_P(
    ThreeDigits, FieldFormTest,
    ::testing::Values(FieldCase{"###", 5, "  5"}, FieldCase{"###", -5, " -5"},
                    FieldCase{"###", -0.4f, " -0"}, FieldCase{"###", 1234, "%1234"},
                    FieldCase{"###", 0.5f, "  1"}, FieldCase{"###", 0.49f, "  0"},
                    FieldCase{"###", -0.5f, " -1"}));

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

INSTANTIATE_TEST_SUITE_P(
    Decimals, FieldFormTest,
    ::testing::Values(FieldCase{"#####.##", 45.1f, "   45.10"}, FieldCase{"#####.##", 2.675f, "    2.67"},
                    FieldCase{"#####.##", 0.125f, "    0.13"}, FieldCase{"#####.##", 0.004f, "    0.00"},
                    FieldCase{"#####.##", 0.0006f, "    0.00"}, FieldCase{"#####.##", 0.006f, "    0.01"},
                    FieldCase{"#####.##", -0.07f, "   -0.07"}, FieldCase{"#####.##", 9.996f, "   10.00"},
                    FieldCase{".##", 0.5f, ".50"}, FieldCase{".##", 0, ".00"},
                    FieldCase{".#", 0.96f, "%1.0"}));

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

TEST(NumericTemplate, FillsTheFieldsOfASheetRow) {
  EXPECT_EQ(formatTemplate(cp437("│ STRENGTH   :###│##"), {12, 3}), cp437("│ STRENGTH   : 12│ 3"));
  EXPECT_EQ(formatTemplate(cp437("│ Weight:#####,.## g"), {45100}), cp437("│ Weight:45,100.00 g"));
  EXPECT_EQ(formatTemplate(cp437("│>## to ## │  UNCONSCIOUS   │"), {7.5f, 15}),
            cp437("│> 8 to 15 │  UNCONSCIOUS   │"));
  EXPECT_EQ(formatTemplate(cp437("│ INTELLIGENCE##│##│"), {9, 0}), cp437("│ INTELLIGENCE 9│ 0│"));
}

TEST(NumericTemplate, KeepsFieldCharactersWithoutADigitPositionAsText) {
  EXPECT_EQ(formatTemplate("phys. checks ##", {4}), "phys. checks  4");
  EXPECT_EQ(formatTemplate("3,4 +x ##", {4}), "3,4 +x  4");
  EXPECT_EQ(formatTemplate("Melee-#", {12}), "Melee-%12");
  EXPECT_EQ(formatTemplate("a.## b", {0.5f}), "a.50 b");
}

TEST(NumericTemplate, WalksSeveralValuesThroughTheTemplate) {
  const struct {
    const char* layout;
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
  EXPECT_EQ(position, 5u);
  position = formatValue(row, 2, position, output);
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(output, "x 1 y 2 z");
}

TEST(NumericTemplate, RefusesATemplateWithoutAField) {
  std::string output = "kept";
  EXPECT_EQ(testing::faultRaisedBy([&] { formatValue("phys. +, checks", 1, 0, output); }),
            fault::kIllegalFunctionCall);
  EXPECT_EQ(output, "kept");
  EXPECT_EQ(testing::faultRaisedBy([] { NumericTemplate("phys. +, checks"); }), fault::kIllegalFunctionCall);
}

}  // namespace
}  // namespace bestiary
