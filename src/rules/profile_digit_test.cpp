/*
 * Checks the character for single values, for the wider bands from 20 on, and for whole codes
 * joined from several values.
 */
#include "rules/profile_digit.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary {
namespace {

TEST(ProfileDigit, DigitsThenLettersWithoutIAndO) {
  // The value itself is the position in this string, so 10 is A and 18 is J, the letter after H.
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
  // Lower bounds stand beside the last whole value of several bands, such as 42 for U and 43 for
  // V.
  const Case cases[] = {
      {20, "L"}, {21, "L"}, {22, "M"}, {23, "M"}, {24, "N"}, {26, "P"}, {28, "Q"},
      {29, "Q"}, {30, "R"}, {32, "R"}, {33, "S"}, {36, "T"}, {39, "U"}, {42, "U"},
      {43, "V"}, {46, "V"}, {47, "W"}, {51, "X"}, {54, "X"}, {55, "Y"}, {59, "Y"},
      {60, "Z"}, {99, "Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(profileDigit(c.value), c.digit) << c.value;
}

// Joins one character per value, in the order given.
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
