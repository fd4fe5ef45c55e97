#include "formats/json_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bestiary {
namespace {

std::string jsonNumber(float value) {
  std::string out;
  appendJsonNumber(out, value);
  return out;
}

// The layout the JSON files have always had: a JSON library's own print of
// the float's shortest decimal read as a double, whole numbers as integers.
std::string libraryNumber(float value) {
  if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15f) {
    return nlohmann::json(static_cast<std::int64_t>(value)).dump();
  }
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double shortest = 0;
  std::from_chars(buffer, end, shortest);
  return nlohmann::json(shortest).dump();
}

// Sheet-sized numbers, the edges of the float range and of each layout, and
// many floats from all over the bit patterns.
std::vector<float> manyFloats() {
  constexpr float kMax = std::numeric_limits<float>::max();
  std::vector<float> values{0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 360.8f, -3.5f, 7.1666665f, 0.1f, 0.0001f, 0.00001f,
                            0.000123f, 0.00099999994f, 1e14f, 1e15f, 1.5e15f, 123456789e7f, 999999999e6f,
                            -1e15f, 1e16f, 1e38f, kMax, -kMax, std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
                            std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f), 16777217.0f, 0.3f, 2.675f};
  for (int hundredths = -100000; hundredths <= 100000; hundredths += 7) values.push_back(hundredths / 100.0f);
  for (int power = -45; power <= 38; ++power) {
    const float tenth = std::pow(10.0f, static_cast<float>(power));
    for (float near : {tenth, std::nextafter(tenth, 0.0f), std::nextafter(tenth, kMax), 1.5f * tenth}) {
      values.push_back(near);
      values.push_back(-near);
    }
  }
  std::mt19937 random(26);
  for (int i = 0; i < 300000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// Every number written is JSON that reads back as the same float, whole
// numbers as integers, in exactly the bytes the files have always had.
TEST(JsonNumber, ReadsBackEqualInTheLayoutOfTheFiles) {
  int failures = 0;
  for (const float value : manyFloats()) {
    const std::string text = jsonNumber(value);
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << "not JSON: " << text;
    ASSERT_TRUE(parsed.is_number()) << text;
    const bool whole = std::floor(value) == value && std::fabs(value) < 1e15f;
    EXPECT_EQ(parsed.is_number_integer(), whole) << text;
    const float readBack = static_cast<float>(parsed.get<double>());
    const bool equal = readBack == value && std::signbit(readBack) == std::signbit(value == 0 ? 0.0f : value);
    const bool sameBytes = text == libraryNumber(value);
    if (!equal || !sameBytes) {
      ADD_FAILURE() << std::bit_cast<std::uint32_t>(value) << " written " << text << ", read back "
                    << readBack << ", the files' layout " << libraryNumber(value);
      if (++failures == 10) return;
    }
  }
}

TEST(JsonNumber, LaysOutEachRangeAsTheFilesDo) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"},          {-0.0f, "0"},           {900.0f, "900"},      {-3.0f, "-3"},
               {360.8f, "360.8"},    {-0.5f, "-0.5"},        {0.0001f, "0.0001"},  {0.00001f, "1e-05"},
               {0.000123f, "0.000123"}, {1.25e-7f, "1.25e-07"}, {1e15f, "1e+15"},  {1.5e15f, "1.5e+15"},
               {1e16f, "1e+16"},     {-2e38f, "-2e+38"},     {7.1666665f, "7.1666665"},
               {1e-45f, "1e-45"}};
  for (const auto& each : cases) EXPECT_EQ(jsonNumber(each.value), each.text) << each.value;
}

// JSON has no infinity or NaN: a number that is not finite is written as null.
TEST(JsonNumber, NotFiniteIsNull) {
  EXPECT_EQ(jsonNumber(std::numeric_limits<float>::infinity()), "null");
  EXPECT_EQ(jsonNumber(-std::numeric_limits<float>::infinity()), "null");
  EXPECT_EQ(jsonNumber(std::numeric_limits<float>::quiet_NaN()), "null");
}

}  // namespace
}  // namespace bestiary
