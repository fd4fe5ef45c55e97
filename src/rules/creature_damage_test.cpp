/*
 * Pins both damage tables by value, then the choice and scaling that creatureDamage puts in front
 * of them. The table tests call swingDamage and bandedDamage directly with whole strengths. The
 * later tests run a small record through creatureDamage and compare the code left in its fields.
 */
#include "rules/creature_damage.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary {
namespace {

struct StrengthCode {
  float strength;
  DamageCode code;
};

// From 11 the adds climb to +2 and then start over at -1 with one more die, so 12 gives 1D+2 and
// 13 gives 2D-1.
TEST(SwingDamage, AddsOneEveryPointAndTradesPlusThreeForADie) {
  const StrengthCode cases[] = {
      {11, {1, 1}},  {12, {1, 2}},  {13, {2, -1}}, {14, {2, 0}},  {15, {2, 1}},
      {16, {2, 2}},  {17, {3, -1}}, {18, {3, 0}},  {19, {3, 1}},  {20, {3, 2}},
      {21, {4, -1}}, {22, {4, 0}},  {23, {4, 1}},  {24, {4, 2}},  {25, {5, -1}},
      {26, {5, 0}},  {27, {5, 1}},  {28, {5, 2}},  {29, {6, -1}}, {30, {6, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(swingDamage(c.strength), c.code) << c.strength;
}

// Everything up to 5, negatives included, shares the lowest code.
TEST(SwingDamage, ExplicitRowsUpToTen) {
  const StrengthCode cases[] = {
      {-3, {1, -5}}, {0, {1, -5}}, {4, {1, -5}}, {5, {1, -5}}, {6, {1, -4}},
      {7, {1, -3}},  {8, {1, -2}}, {9, {1, -1}}, {10, {1, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(swingDamage(c.strength), c.code) << c.strength;
}

TEST(BandedDamage, BandsOfThreeThenFive) {
  // Many rows sit at the ends of bands, where a shifted bound would show: 30 is still 1D+2, 31 is
  // already 2D-1.
  const StrengthCode cases[] = {
      {-4, {1, -5}}, {0, {1, -5}},  {2, {1, -5}},  {3, {1, -4}},  {5, {1, -4}},
      {6, {1, -3}},  {8, {1, -3}},  {9, {1, -2}},  {11, {1, -2}}, {12, {1, -1}},
      {15, {1, -1}}, {16, {1, 0}},  {20, {1, 0}},  {21, {1, 1}},  {25, {1, 1}},
      {26, {1, 2}},  {30, {1, 2}},  {31, {2, -1}}, {35, {2, -1}}, {36, {2, 0}},
      {40, {2, 0}},  {41, {2, 1}},  {46, {2, 2}},  {51, {3, -1}}, {56, {3, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(bandedDamage(c.strength), c.code) << c.strength;
}

// Fields not named here keep their zero or empty defaults, and the default attack name leads to
// the banded table.
CreatureRecord creature(float strength, const std::string& damageType,
                        const std::string& attackName = "1") {
  return {.strength = strength, .damageType = damageType, .attackName = attackName};
}

// Takes the record by value, so the caller's own record keeps its damage fields.
DamageCode damageOf(CreatureRecord c) {
  creatureDamage(c);
  return {c.damageDice, c.damageAdds};
}

TEST(CreatureDamage, DamageTypeScalesTheWorkingStrength) {
  EXPECT_EQ(damageOf(creature(20, "cut")), (DamageCode{1, 0}));
  EXPECT_EQ(damageOf(creature(20, "cru")), (DamageCode{1, -2}));  // works with 10
  EXPECT_EQ(damageOf(creature(20, "imp")), (DamageCode{2, 0}));   // works with 40
}

TEST(CreatureDamage, WorkingStrengthIsRoundedHalfToEven) {
  struct Case {
    float strength;
    const char* type;
    DamageCode code;
  };
  // The codes in brackets are what rounding the other way would give.
  const Case cases[] = {
      {13, "cru", {1, -3}},    // 6.5 -> 6
      {15, "cru", {1, -3}},    // 7.5 -> 8
      {11, "cru", {1, -3}},    // 5.5 -> 6, not 5 (1D-4)
      {17, "cru", {1, -3}},    // 8.5 -> 8, not 9 (1D-2)
      {23, "cru", {1, -1}},    // 11.5 -> 12, not 11 (1D-2)
      {12.5f, "cut", {1, -1}},  // 12
      {11.5f, "cut", {1, -1}},  // 12, not 11 (1D-2)
      {16.5f, "cut", {1, 0}},   // 16
      {5.5f, "imp", {1, -2}},   // 11 from the doubled strength, not 2 x 6
  };
  for (const auto& c : cases) {
    EXPECT_EQ(damageOf(creature(c.strength, c.type)), c.code) << c.strength << " " << c.type;
  }
}

TEST(CreatureDamage, AttackNameTwoAlwaysSwings) {
  // Swinging with 6 or 26 would give 1D-4 or 5D, so 2D-1 shows that the damage type does not scale
  // the strength here.
  EXPECT_EQ(damageOf(creature(13, "cru", "2")), (DamageCode{2, -1}));
  EXPECT_EQ(damageOf(creature(13, "imp", "2")), (DamageCode{2, -1}));
  EXPECT_EQ(damageOf(creature(4, "cut", "2")), (DamageCode{1, -5}));
  EXPECT_EQ(damageOf(creature(5, "cut", "2")), (DamageCode{1, -5}));
  EXPECT_EQ(damageOf(creature(12.5f, "cut", "2")), (DamageCode{1, 2}));  // 12
  // Only exactly "2" selects the swing table.
  EXPECT_EQ(damageOf(creature(13, "cut", "2 ")), (DamageCode{1, -1}));
}

TEST(CreatureDamage, OverwritesThePreviousCode) {
  CreatureRecord c = creature(36, "cut");
  // Both stale values differ from the expected 2D+0, so a field left alone or added to would fail.
  c.damageDice = 7;
  c.damageAdds = 3;
  creatureDamage(c);
  EXPECT_EQ(c.damageDice, 2);
  EXPECT_EQ(c.damageAdds, 0);
}

}  // namespace
}  // namespace bestiary
