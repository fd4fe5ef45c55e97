/*
 * Checks the conversion from typed profile to creature, first character by character and then
 * through whole records. Apart from the sheet values, the tests watch the generator's state,
 * because a fraction may be drawn only when the computed weight falls below 130. The inputs
 * include empty, short, overlong and unreadable profiles, which must all still produce a record.
 */
#include "encounter/character_profile.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(CharacterProfile, CharacteristicsToAttributes) {
  const float expected[] = {3, 3, 3, 5, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  for (int value = 0; value < 16; ++value) {
    EXPECT_EQ(attributeOfCharacteristic(static_cast<float>(value)), expected[value]) << value;
  }
  EXPECT_EQ(profileCharacterValue("9"), 9);
  EXPECT_EQ(profileCharacterValue("A"), 10);
  EXPECT_EQ(profileCharacterValue("f"), 15);
  // "G" is the first letter past the hexadecimal digits, so it marks the upper edge of the
  // accepted range.
  EXPECT_EQ(profileCharacterValue("G"), 0);
  EXPECT_EQ(profileCharacterValue("-"), 0);
  EXPECT_EQ(profileCharacterValue(""), 0);
}

TEST(CharacterProfile, HeavyProfileKeepsItsComputedWeightAndDrawsNothing) {
  CreatureRecord entry0;
  entry0.skills = "untouched";
  RandomGenerator random;
  // The digits 7, 8, 9 and a become 10, 11, 12 and 13. Move is then (12 + 11) / 4 = 5.75 and
  // weight (10 + 12 - 11) * 8 + 100 = 188, high enough to need no draw.
  convertCharacterProfile("789a8b", entry0, random);
  EXPECT_EQ(entry0.strength, 10);
  EXPECT_EQ(entry0.strengthMax, 10);
  EXPECT_EQ(entry0.dexterity, 11);
  EXPECT_EQ(entry0.hitPoints, 12);
  EXPECT_EQ(entry0.hitPointsMax, 12);
  EXPECT_EQ(entry0.health, 12);
  EXPECT_EQ(entry0.intelligence, 13);
  EXPECT_EQ(entry0.move, 5.75f);
  EXPECT_EQ(entry0.weight, 188);
  EXPECT_EQ(entry0.legs, 2);
  EXPECT_EQ(entry0.armour, 0);
  EXPECT_EQ(entry0.damageType, "cru");
  EXPECT_EQ(entry0.reach, "C,1");
  EXPECT_EQ(entry0.damageDice, 1);  // crushing: half of 10 gives 1D-4
  EXPECT_EQ(entry0.damageAdds, -4);
  EXPECT_EQ(entry0.name, "TRAVELLER UPP : 789a8b");
  // The conversion leaves the skills line alone, so a caller that reuses a record keeps the old
  // text.
  EXPECT_EQ(entry0.skills, "untouched");
  EXPECT_EQ(entry0.attackName, "");
  EXPECT_EQ(random.state(), RandomGenerator::kInitialState);
}

TEST(CharacterProfile, EmptyEntryIsTheWeakestProfileWithARandomWeight) {
  CreatureRecord entry0;
  RandomGenerator random;
  RandomGenerator expected;
  convertCharacterProfile("", entry0, random);
  EXPECT_EQ(entry0.strength, 3);
  EXPECT_EQ(entry0.dexterity, 3);
  EXPECT_EQ(entry0.hitPoints, 3);
  EXPECT_EQ(entry0.health, 3);
  EXPECT_EQ(entry0.intelligence, 3);
  EXPECT_EQ(entry0.move, 1.5f);
  // The computed weight is only 124, so one fraction is drawn; the second generator repeats that
  // draw and must end in the same state.
  EXPECT_EQ(entry0.weight, expected.nextRandom() * 10.0f + 130.0f);  // 137.055...
  EXPECT_EQ(random.state(), expected.state());
  EXPECT_EQ(entry0.name, "TRAVELLER UPP : ");
}

TEST(CharacterProfile, OnlyTheFirstSixCharactersCount) {
  CreatureRecord entry0;
  RandomGenerator random;
  convertCharacterProfile("123456789", entry0, random);
  EXPECT_EQ(entry0.name, "TRAVELLER UPP : 123456");
  // Characters 1, 2, 3 and 4 become 3, 3, 5 and 8: the scale is flat up to 2 and climbs from
  // there.
  EXPECT_EQ(entry0.strength, 3);
  EXPECT_EQ(entry0.dexterity, 3);
  EXPECT_EQ(entry0.hitPoints, 5);
  EXPECT_EQ(entry0.intelligence, 8);

  CreatureRecord shortProfile;
  CreatureRecord fullProfile;
  RandomGenerator first;
  RandomGenerator second;
  // The two profiles differ only in the fifth and sixth characters, which must not reach weight,
  // move or damage. Their weight is (12 + 10 - 13) * 8 + 100 = 172, so neither generator is used.
  convertCharacterProfile("9A77", shortProfile, first);
  convertCharacterProfile("9A77FF", fullProfile, second);
  fullProfile.name = shortProfile.name;
  EXPECT_EQ(shortProfile.weight, fullProfile.weight);
  EXPECT_EQ(shortProfile.move, fullProfile.move);
  EXPECT_EQ(shortProfile.damageAdds, fullProfile.damageAdds);
}

TEST(CharacterProfile, UnknownCharactersCountAsZero) {
  CreatureRecord entry0;
  RandomGenerator random;
  // An unreadable character still takes up its place, so the F stays in third position and sets
  // the hit points.
  convertCharacterProfile("G-F", entry0, random);
  EXPECT_EQ(entry0.strength, 3);
  EXPECT_EQ(entry0.dexterity, 3);
  EXPECT_EQ(entry0.hitPoints, 18);
  EXPECT_EQ(entry0.weight, 244);  // (3 + 18 - 3) * 8 + 100
  EXPECT_EQ(entry0.name, "TRAVELLER UPP : G-F");
}

TEST(CharacterProfile, WeightJustAboveTheThresholdIsKept) {
  // Strength 8, dexterity 9, endurance 5: (8 + 5 - 9) * 8 + 100 = 132.
  CreatureRecord entry0;
  RandomGenerator random;
  convertCharacterProfile("453", entry0, random);
  EXPECT_EQ(entry0.weight, 132);
  // An unchanged state shows that 132 was computed and not drawn, which the weight alone could not
  // prove.
  EXPECT_EQ(random.state(), RandomGenerator::kInitialState);
}

}  // namespace
}  // namespace bestiary
