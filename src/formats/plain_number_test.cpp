#include "formats/plain_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace bestiary {
namespace {

std::string shortestFixed(float value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
}

// Whole numbers take a short cut below 2^24, where every whole float is its
// own shortest form; beyond, and for fractions, the shortest fixed form is
// written. Both give the same text at the edges and between.
TEST(PlainNumber, WritesTheShortestFixedFormEverywhere) {
  std::vector<float> values = {0x1p24f - 1, 0x1p24f, 0x1p24f + 2, 123456792.0f, 1e10f, 3e38f, 0.5f, 2.75f, 1e-7f,
                               360.8f, 99999.99f};
  for (int whole = -(1 << 24); whole <= (1 << 24); whole += 997) values.push_back(static_cast<float>(whole));
  for (const float value : std::vector<float>(values)) values.push_back(-value);
  for (const float value : values) {
    std::string text = "<";
    appendPlainNumber(text, value);
    EXPECT_EQ(text, "<" + shortestFixed(value)) << shortestFixed(value);
  }
  EXPECT_EQ(plainNumber(-0.0f), "0");
}

// What a field prints, with the blanks it pads with before its digits left
// out, taken from the field itself.
std::string fieldTextTrimmed(const NumericField& field, float value) {
  std::string text;
  appendFieldText(text, field, value);
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Nearly every field of a sheet prints a whole number through a short cut:
// it prints what the field itself prints, for every width and sign, at the
// edges of rounding and of the width, and for every field of the sheets.
TEST(PrintedNumber, IsTheFieldsTextWithoutItsLeadingBlanks) {
  std::vector<NumericField> shapes;
  for (int positions = 1; positions <= 5; ++positions) {
    for (int signs = 0; signs < 4; ++signs) {
      NumericField shape;
      shape.leadingSign = (signs & 1) != 0;
      shape.trailingSign = (signs & 2) != 0;
      shape.digitPositions = positions;
      shapes.push_back(shape);
    }
  }
  NumericField grouped;  // taken by the general path
  grouped.digitPositions = 6;
  grouped.grouping = true;
  grouped.point = true;
  grouped.decimals = 2;
  shapes.push_back(grouped);
  for (int field = 0; field <= static_cast<int>(SheetField::meleeLevel); ++field) {
    shapes.push_back(sheetField(static_cast<SheetField>(field)));
  }
  std::vector<float> values = {0.0f, -0.0f, 0.3f, -0.3f, 0.49999997f, -0.49999997f, 1e19f, -1e19f, 3e38f, -3e38f,
                               1e-30f, -1e-30f, 99999.5f, 12345678.0f};
  for (int quarter = -4100; quarter <= 4100; ++quarter) values.push_back(static_cast<float>(quarter) / 4.0f);
  std::string mismatches;
  for (const NumericField& shape : shapes) {
    for (const float value : values) {
      std::string printed = "<";
      appendPrintedField(printed, shape, value);
      const std::string expected = "<" + fieldTextTrimmed(shape, value);
      if (printed != expected && mismatches.size() < 400) {
        mismatches += std::to_string(shape.digitPositions) + (shape.leadingSign ? "+" : "") +
                      (shape.trailingSign ? "+t" : "") + " " + std::to_string(value) + ": " + printed + " for " +
                      expected + "\n";
      }
    }
  }
  EXPECT_EQ(mismatches, "");
  // A sheet number prints its working value in the sheet's field.
  EXPECT_EQ(printedNumber({-2.5f, -3}, SheetField::penalty), fieldTextTrimmed(sheetField(SheetField::penalty), -2.5f));
}

}  // namespace
}  // namespace bestiary
