#include "encounter/profile_digit.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary {
namespace {

TEST(AttributeModifier, TraitBands) {
  struct Case {
    float value;
    float modifier;
  };
  const Case cases[] = {
      {-4, -3}, {0, -3},   {0.99f, -3}, {1, -2}, {2, -2}, {2.99f, -2}, {3, -1}, {5, -1},
      {5.5f, -1}, {6, 0},  {8, 0},      {8.9f, 0}, {9, 1}, {11, 1},    {11.9f, 1},
      {12, 2},  {14, 2},   {15, 3},     {17, 3}, {18, 4}, {20, 4},     {21, 5}, {68, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(attributeModifier(c.value), c.modifier) << c.value;
}

TEST(ProfileDigit, DigitsThenLettersWithoutIAndO) {
  const std::string exact = "0123456789ABCDEFGHJK";
  for (int v = 0; v <= 19; ++v) {
    EXPECT_EQ(profileDigit(static_cast<float>(v)), exact.substr(v, 1)) << v;
  }
  EXPECT_EQ(profileDigit(-5), "0");
}

TEST(ProfileDigit, BandsFromTwentyOn) {
  struct Case {
    float value;
    const char* digit;
  };
  const Case cases[] = {
      {20, "L"}, {21, "L"}, {22, "M"}, {23, "M"}, {24, "N"}, {26, "P"}, {28, "Q"},
      {29, "Q"}, {30, "R"}, {32, "R"}, {33, "S"}, {36, "T"}, {39, "U"}, {42, "U"},
      {43, "V"}, {46, "V"}, {47, "W"}, {51, "X"}, {54, "X"}, {55, "Y"}, {59, "Y"},
      {60, "Z"}, {99, "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(profileDigit(c.value), c.digit) << c.value;
}

std::string profileCode(std::initializer_list<float> values) {
  std::string code;
  for (float v : values) code += profileDigit(v);
  return code;
}

TEST(ProfileDigit, ComposesProfileCodes) {
  EXPECT_EQ(profileCode({12, 9, 11, 4, 0, 0}), "C9B400");
  EXPECT_EQ(profileCode({45, 14, 30, 3, 0, 0}), "VER300");
}

}  // namespace
}  // namespace bestiary
