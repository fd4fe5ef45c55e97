/*
 * Checks the modifier around its band edges, where a fraction just under a bound stays in the
 * lower band.
 */
#include "rules/attribute_modifier.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(AttributeModifier, TraitBands) {
  struct Case {
    float value;
    float modifier;
  };
  // 68 lies far up the open-ended part: floor(59 / 3) + 1 = 20.
  const Case cases[] = {
      {-4, -3}, {0, -3},   {0.99f, -3}, {1, -2}, {2, -2}, {2.99f, -2}, {3, -1}, {5, -1},
      {5.5f, -1}, {6, 0},  {8, 0},      {8.9f, 0}, {9, 1}, {11, 1},    {11.9f, 1},
      {12, 2},  {14, 2},   {15, 3},     {17, 3}, {18, 4}, {20, 4},     {21, 5}, {68, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(attributeModifier(c.value), c.modifier) << c.value;
}

}  // namespace
}  // namespace bestiary
