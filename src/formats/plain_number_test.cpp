#include "formats/plain_number.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bestiary
