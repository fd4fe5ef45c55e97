/*
 * Reads short catalogue texts item by item and checks both the value returned and where the cursor
 * stands afterwards. The cursor matters as much as the value: a good read must leave it on the
 * next item, a failed number read on the item that failed. Number forms and malformed numbers run
 * as parameterized cases, and faults are caught and compared by their code.
 */
#include "sources/catalogue_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "text/fault.h"
#include "text/test_fault.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

// The value read is discarded; callers look at the fault code and then at the cursor of the same
// reader.
int faultOf(CatalogueReader& reader, bool asNumber) {
  return testing::faultRaisedBy([&] {
    if (asNumber) {
      reader.readCatalogueNumber();
    } else {
      reader.readCatalogueText();
    }
  });
}

TEST(CatalogueReader, ReadsTextAndNumberItemsInTurn) {
  const std::string text = "\"Tropical Forest, Jungle\",15,\"\",-3,06,";
  CatalogueReader reader(text);
  EXPECT_EQ(reader.readCatalogueText(), "Tropical Forest, Jungle");
  // The 23 characters, two quotes and the separating comma make 26; the comma inside the quotes
  // does not end the item.
  EXPECT_EQ(reader.cursor(), 26u);
  EXPECT_EQ(reader.readCatalogueNumber(), 15.0f);
  EXPECT_EQ(reader.readCatalogueText(), "");
  EXPECT_EQ(reader.readCatalogueNumber(), -3.0f);
  // An unquoted number read as text gives its characters.
  EXPECT_EQ(reader.readCatalogueText(), "06");
  EXPECT_EQ(reader.cursor(), text.size());
}

// Quotes are special only at the start of an item. The second item loses the pair around a, and
// what follows up to the comma is appended, giving ab.
TEST(CatalogueReader, TakesQuotesInsideAnUnquotedItemAsCharacters) {
  CatalogueReader reader("5\"x\",\"a\"b,");
  EXPECT_EQ(reader.readCatalogueText(), "5\"x\"");
  EXPECT_EQ(reader.readCatalogueText(), "ab");
}

// An unclosed quote takes the rest of the text, commas included. A last item without a comma
// leaves the cursor at the text's length, not one past it.
TEST(CatalogueReader, ReadsTheLastItemUpToTheEndOfTheText) {
  CatalogueReader reader("\"open,12");
  EXPECT_EQ(reader.readCatalogueText(), "open,12");
  CatalogueReader numbers("7,12");
  numbers.readCatalogueNumber();
  EXPECT_EQ(numbers.readCatalogueNumber(), 12.0f);
  EXPECT_EQ(numbers.cursor(), 4u);
}

// An empty number has no digits, which the general parser accepts as zero.
TEST(CatalogueReader, GivesEmptyItemsAsEmptyTextOrZero) {
  CatalogueReader reader(",,");
  EXPECT_EQ(reader.readCatalogueText(), "");
  const float zero = reader.readCatalogueNumber();
  EXPECT_EQ(zero, 0.0f);
  EXPECT_FALSE(std::signbit(zero));
  EXPECT_EQ(reader.cursor(), 2u);
}

struct NumberCase {
  const char* item;
  float value;
};

class NumberSyntaxTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberSyntaxTest, ReadsTheNearestFloat) {
  // The reader keeps only a view, so the joined string needs a name that outlives it.
  const std::string text = std::string(GetParam().item) + ",";
  CatalogueReader reader(text);
  const float value = reader.readCatalogueNumber();
  EXPECT_EQ(value, GetParam().value) << GetParam().item;
  // Negative and positive zero compare equal, so the sign needs its own check.
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value)) << GetParam().item;
  EXPECT_EQ(reader.cursor(), text.size());
}

// Plain decimals take the short path; a plus sign or an exponent leads to the general one. There
// 0.000125E4 becomes digits 125 with exponent -3 + 4 = 1, so 0.125e1 = 1.25. 1E-50 fits a double
// but becomes zero as a float, while 1E-330 is zero before any conversion.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberSyntaxTest,
    ::testing::Values(NumberCase{"15", 15.0f}, NumberCase{"-3", -3.0f}, NumberCase{"+4", 4.0f},
                    NumberCase{"06", 6.0f}, NumberCase{"00", 0.0f}, NumberCase{"-0", 0.0f},
                    NumberCase{"2.9", 2.9f}, NumberCase{".9954", 0.9954f},
                    NumberCase{"-.5", -0.5f}, NumberCase{"4.6E-3", 0.0046f},
                    NumberCase{"4.6e-3", 0.0046f}, NumberCase{"4.6D-3", 0.0046f},
                    NumberCase{"46d-4", 0.0046f}, NumberCase{"1E+3", 1000.0f},
                    NumberCase{"0.000125E4", 1.25f}, NumberCase{"007.50", 7.5f},
                    NumberCase{"3.4028234E38", 3.4028234e38f},
                    NumberCase{"1E-400", 0.0f}, NumberCase{"1E-50", 0.0f},
                    NumberCase{"-1E-50", 0.0f}, NumberCase{"-1E-330", 0.0f},
                    NumberCase{"1E-45", 1.4e-45f}),
    [](const auto& info) { return testing::caseName(info.index, info.param.item); });

// Only 17 significant digits are used. Here the dropped "86413" lifts the full
// value just past the midpoint between the doubles around 1 + 2^-24 (itself the
// midpoint between two floats), which would round the float up.
TEST(CatalogueReader, UsesSeventeenSignificantDigits) {
  // The second item repeats the number with leading zeros, which must not count towards the 17
  // digits.
  CatalogueReader reader("1.000000059604644886413,0001.000000059604644886413,");
  EXPECT_EQ(reader.readCatalogueNumber(), 1.0f);
  EXPECT_EQ(reader.readCatalogueNumber(), 1.0f);
}

struct SyntaxErrorCase {
  const char* text;
  std::size_t start;
};

class NumberSyntaxErrorTest : public ::testing::TestWithParam<SyntaxErrorCase> {};

TEST_P(NumberSyntaxErrorTest, RaisesSyntaxErrorAndStaysAtTheItem) {
  CatalogueReader reader(GetParam().text);
  // Starting at the item itself lets the last check show that the failed read did not move the
  // cursor.
  reader.seekCatalogue(GetParam().start);
  EXPECT_EQ(faultOf(reader, true), fault::kSyntaxError);
  EXPECT_EQ(reader.cursor(), GetParam().start);
}

// A number may have one sign, one point and a whole exponent, and no quotes or inner spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, NumberSyntaxErrorTest,
    ::testing::Values(SyntaxErrorCase{"7,16.3*50,", 2}, SyntaxErrorCase{"\"12\",", 0},
                    SyntaxErrorCase{"1.2.3,", 0}, SyntaxErrorCase{"1 2,", 0},
                    SyntaxErrorCase{"1-2,", 0}, SyntaxErrorCase{"12X,", 0},
                    SyntaxErrorCase{"+-1,", 0}, SyntaxErrorCase{"1E2.5,", 0}),
    [](const auto& info) { return testing::caseName(info.index, info.param.text); });

// The first two exceed the float limit after conversion, with the size compared before the sign is
// applied. The third is refused by its exponent alone, which stops growing while it is read.
TEST(CatalogueReader, RaisesOverflowBeyondTheFloatRange) {
  for (const char* text : {"3.5E38,", "-1E39,", "1E99999999999,"}) {
    CatalogueReader reader(text);
    EXPECT_EQ(faultOf(reader, true), fault::kOverflow) << text;
    EXPECT_EQ(reader.cursor(), 0u) << text;
  }
}

// Both kinds of read fail at the end, and neither moves the cursor.
TEST(CatalogueReader, RaisesEndOfCatalogueAfterTheLastItem) {
  CatalogueReader reader("\"Wolf\",3,");
  reader.readCatalogueText();
  reader.readCatalogueNumber();
  EXPECT_EQ(reader.cursor(), 9u);
  EXPECT_EQ(faultOf(reader, false), fault::kEndOfCatalogue);
  EXPECT_EQ(faultOf(reader, true), fault::kEndOfCatalogue);
  EXPECT_EQ(reader.cursor(), 9u);
}

TEST(CatalogueReader, ReadsFromASeekPosition) {
  CatalogueReader reader("1,2,\"Set two\",");
  // Offsets count characters from zero and should point at the start of an item.
  reader.seekCatalogue(4);
  EXPECT_EQ(reader.readCatalogueText(), "Set two");
}

}  // namespace
}  // namespace bestiary
