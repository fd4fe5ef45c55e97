/*
 * Checks the physique tables at their edges, then whole generated creatures. The table tests call
 * the lookup functions directly and compare generator states to show whether a draw was made. The
 * PhysiqueSearch tests build a fixed behaviour and run generatePhysique from many generator states
 * until a creature with the wanted property turns up, then check the values that must follow from
 * it. This avoids tying them to one particular dice sequence, but a property that is too rare will
 * not be found.
 */
#include "encounter/physique.h"

#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "catalogue/builtin_catalogue.h"
#include "encounter/behaviour.h"
#include "encounter/test_encounter_fixtures.h"
#include "rules/creature_damage.h"
#include "rules/melee_level.h"

namespace bestiary {
namespace {

// Values off either end must land on the end rows: -3 and 0 both read the first, 20 and 27 both
// the last. The rows for 19 and 20 share the word Monstrous, so the strength of 560 is what tells
// 19 from the last row's 610.
TEST(SizeClass, RowsAtTheEndsAndInTheMiddle) {
  const SizeClass tiny = sizeClassFor(-3);
  EXPECT_EQ(tiny.word, "Tiny ");
  EXPECT_EQ(tiny.weightMax, 1);
  EXPECT_EQ(tiny.intelligenceModifier, -4);
  EXPECT_EQ(tiny.speedModifier, 2);
  EXPECT_EQ(sizeClassFor(0).word, "Tiny ");
  EXPECT_EQ(sizeClassFor(1).word, "Very small ");
  EXPECT_EQ(sizeClassFor(5).speedModifier, 0);
  EXPECT_EQ(sizeClassFor(6).word, " ");
  EXPECT_EQ(sizeClassFor(8).word, " ");
  const SizeClass large = sizeClassFor(9);
  EXPECT_EQ(large.word, "Large ");
  EXPECT_EQ(large.weightMax, 600);
  EXPECT_EQ(large.strengthMax, 25);
  EXPECT_EQ(large.hitPointsMax, 16);
  EXPECT_EQ(large.speedModifier, -3);
  EXPECT_EQ(large.armourModifier, 0);
  EXPECT_EQ(sizeClassFor(10).armourModifier, 1);
  EXPECT_EQ(sizeClassFor(13).word, "Very large ");
  EXPECT_EQ(sizeClassFor(15).word, "Gigantic ");
  EXPECT_EQ(sizeClassFor(19).strengthMax, 560);
  for (float huge : {20.0f, 27.0f}) {
    const SizeClass monstrous = sizeClassFor(huge);
    EXPECT_EQ(monstrous.word, "Monstrous ");
    EXPECT_EQ(monstrous.weightMax, 72000);
    EXPECT_EQ(monstrous.hitPointsMax, 78);
    EXPECT_EQ(monstrous.armourModifier, 3);
  }
}

// The rolls stand on both sides of each limit: 4 and 5, 5 and 6, 8 and 9, 9 and 10.
TEST(Build, BoundariesOfTheBuildRoll) {
  EXPECT_EQ(buildFor(1).text, ", very flimsy");
  EXPECT_EQ(buildFor(4).health, 13);
  EXPECT_EQ(buildFor(5).text, ", flimsy");
  EXPECT_EQ(buildFor(6).text, "");
  EXPECT_EQ(buildFor(8).health, 15);
  EXPECT_EQ(buildFor(9).text, ", robust");
  EXPECT_EQ(buildFor(10).text, ", very robust");
  EXPECT_EQ(buildFor(15).health, 17);
}

// Each whole roll from 0 to 5 and from 9 to 15 has its row, with -3 and 19 for the open ends.
// Rolls 6 and 9 pin the weaponless band that rollWeapon uses to decide on a reroll.
TEST(Weapon, TableRows) {
  struct Case {
    float roll;
    const char* text;
    const char* type;
    const char* reach;
  };
  const Case cases[] = {
      {-3, "big horns", "imp", "C,1"},     {0, "Tusks", "imp", "C,1"},
      {1, "Spear", "imp", "C,1"},          {2, "smashing Tail", "cru", "C,1"},
      {3, "butting horns", "cru", "C"},    {4, "Horns", "imp", "C"},
      {5, "blunt teeth", "cru", "C"},      {6, "no weapons", "cru", "C"},
      {9, "no weapons", "cru", "C"},       {10, "sharp teeth", "cut", "C"},
      {11, "small claws", "cru", "C"},     {12, "Fangs", "imp", "C"},
      {13, "large claws", "cut", "C,1"},   {14, "smashing tail", "cru", "C,1"},
      {15, "Spear", "imp", "C,1"},         {19, "Spear", "imp", "C,1"},
  };
  // The roll is streamed into each check so that a failure tells which row broke.
  for (const Case& c : cases) {
    const NaturalWeapon weapon = weaponFor(c.roll);
    EXPECT_EQ(weapon.text, c.text) << c.roll;
    EXPECT_EQ(weapon.damageType, c.type) << c.roll;
    EXPECT_EQ(weapon.reach, c.reach) << c.roll;
  }
}

// Habitat 5 is not cold, so the rows show the effect of value and letter alone. In the 12 to 14
// band only a swimmer appears here, since other animals would draw for their covering there.
TEST(Covering, SkinDependsOnArmourValueAndMovement) {
  struct Case {
    float value;
    const char* letter;
    const char* text;
    float armour;
    float penalty;
  };
  const Case cases[] = {
      {-5, "F", "oily feathers", 0, 0},   {4, "A", "skin with mucous", 0, 0},
      {4, "", "skin with mucous", 0, 0},  {5, "T", "downy feathers", 0, 0},
      {7, "S", "skin", 0, 0},             {6, "", "very thin fur", 0, 0},
      {8, "F", "feathers", 1, 0},         {11, "A", "scales", 1, 0},
      {9, "", "fur", 1, 0},               {12, "S", "heavy scales", 1, 0},
      {15, "", "Carapace", 2, -2},        {16, "F", "Carapace", 2, -2},
      {17, "", "Armor plates", 3, -2},    {18, "S", "Armor plates", 3, -2},
      {19, "", "thick armor plates", 4, -4}, {20, "", "armored shell", 5, -6},
      {26, "T", "armored shell", 5, -6},
  };
  for (const Case& c : cases) {
    // A fresh generator for each row keeps the state check below independent of the rows before
    // it.
    RandomGenerator random;
    const Covering covering = coveringFor(c.value, c.letter, 5, random);
    EXPECT_EQ(covering.text, c.text) << c.value << " " << c.letter;
    EXPECT_EQ(covering.armour, c.armour) << c.value;
    EXPECT_EQ(covering.speedPenalty, c.penalty) << c.value;
    EXPECT_EQ(random.state(), RandomGenerator::kInitialState) << "no draw for " << c.value;
  }
}

// The value 13 lies in the band where animals other than swimmers would otherwise draw. The
// letters A and S show that the cold rule also beats heavy scales.
TEST(Covering, ColdHabitatsAlwaysGiveThickFurWithoutADraw) {
  for (float habitat : {3.0f, 6.0f, 9.0f, 10.0f}) {
    for (const char* letter : {"", "A", "S", "F", "T"}) {
      RandomGenerator random;
      const Covering covering = coveringFor(13, letter, habitat, random);
      EXPECT_EQ(covering.text, "thick fur") << habitat << " " << letter;
      EXPECT_EQ(covering.armour, 1);
      EXPECT_EQ(random.state(), RandomGenerator::kInitialState);
    }
  }
}

TEST(Covering, RandomPickOfTheThickSkins) {
  // Three times the fraction, rounded half to even (1.5 gives 2): 0 and 3 thick fur.
  struct Case {
    double fraction;
    const char* text;
  };
  // The fractions sit close to the rounding limits: 0.16 gives 0.48 and so 0, 0.17 gives 0.51 and
  // so 1, 0.83 gives 2.49 and so 2, 0.84 gives 2.52 and so 3.
  const Case cases[] = {
      {0.0, "thick fur"},           {0.16, "thick fur"},    {0.17, "spiny fur (Quills)"},
      {0.3, "spiny fur (Quills)"},  {0.5, "heavy scales"},  {0.51, "heavy scales"},
      {0.83, "heavy scales"},       {0.84, "thick fur"},    {0.9999, "thick fur"},
  };
  for (const Case& c : cases) {
    for (const char* letter : {"", "F", "T"}) {
      RandomGenerator random = testing::generatorYielding(c.fraction);
      // The copy is taken before the call and moved on by one draw, so equal states afterwards
      // prove that coveringFor drew exactly once.
      RandomGenerator oneDrawLater = random;
      oneDrawLater.nextRandom();
      // 2.5 habitat: not one of the cold habitats.
      EXPECT_EQ(coveringFor(14, letter, 2.5f, random).text, c.text) << c.fraction;
      EXPECT_EQ(random.state(), oneDrawLater.state());
    }
  }
}

TEST(Speed, Dexterity) {
  // Pairs of speed roll and expected dexterity, with the last roll of a band followed by the first
  // of the next, such as 12 and 13 or 17 and 18.
  const float dexterities[][2] = {{-2, 8}, {3, 8},  {4, 9},   {5, 10},  {6, 10},  {7, 11},
                                  {8, 11}, {9, 12}, {12, 12}, {13, 13}, {15, 13}, {16, 14},
                                  {17, 14}, {18, 15}, {25, 15}};
  for (const auto& d : dexterities) EXPECT_EQ(dexterityFor(d[0]), d[1]) << d[0];
}

// Physique of a given behaviour, tried from successive generator states until
// the finished entry has the wanted property.
class PhysiqueSearch : public ::testing::Test {
 protected:
  // Sets by hand what generatePhysique reads from the behaviour. The movement letter is the first
  // character of the code, "S" for "S+2"; an empty code gives an empty letter, a walker. The
  // working name must be ready too, because the size word is put in front of it.
  AnimalRolls behaviour(AnimalType type, AnimalSubtype subtype, const char* code,
                            float habitatNumber) {
    AnimalRolls animal;
    animal.habitatNumber = habitatNumber;
    animal.type = type;
    animal.subtype = subtype;
    animal.socialModifier = 1;
    animal.movementCode = code;
    animal.movementLetter = std::string(code).substr(0, 1);
    animal.movementSizeModifier = movementSizeModifier(code);
    animal.workingName =
        std::string(movementWord(animal.movementLetter)) + std::string(subtypeName(subtype));
    return animal;
  }

  // Tries about four thousand states spread over the generator's 24-bit range and returns the
  // first creature that satisfies wanted. An empty result means that none of these states produced
  // one, not that none exists.
  std::optional<CreatureRecord> find(const AnimalRolls& start, const HabitatRow& habitat,
                                     const std::function<bool(const CreatureRecord&)>& wanted) {
    for (std::uint32_t state = 1; state < 0xFFFFFF; state += 4099) {
      // Each try needs its own copy, since generatePhysique extends the working name and finally
      // clears it.
      AnimalRolls animal = start;
      CreatureRecord entry0;
      entry0.skills = "kept";
      RandomGenerator random;
      random.setState(state);
      generatePhysique(animal, habitat, entry0, random);
      if (wanted(entry0)) {
        // The skills text was set before the call and must survive it, while the working name must
        // have been used up.
        EXPECT_EQ(entry0.skills, "kept");
        EXPECT_EQ(animal.workingName, "");
        return entry0;
      }
    }
    return std::nullopt;
  }

  const HabitatTable habitats = builtinHabitatTable();
};

// A weight of 600 picks out the row for size value 9, and health 15 the normal build with factor
// 1. The rest follows: 19 * 0.8 / 1.5 = 10.1333, 15 * 0.8 / 1.5 = 8 and 600 * 0.8 = 480.
TEST_F(PhysiqueSearch, SizeValueNineWithNormalBuild) {
  const auto found = find(behaviour(AnimalType::herbivore, AnimalSubtype::grazer, "", 5),
                          habitats[4], [](const CreatureRecord& e) {
                            return e.weightMax == 600 && e.health == 15;
                          });
  ASSERT_TRUE(found);
  EXPECT_EQ(found->strengthMax, 19);
  EXPECT_EQ(found->hitPointsMax, 15);
  EXPECT_NEAR(found->strength, 10.1333, 1e-4);
  EXPECT_EQ(found->hitPoints, 8);
  EXPECT_EQ(found->weight, 480);
  EXPECT_EQ(found->strengthMin, found->strength);
  EXPECT_EQ(found->hitPointsMin, found->hitPoints);
  EXPECT_EQ(found->weightMin, 480);
  EXPECT_EQ(found->legs, 4);
  // A normal build adds no words, so the comma after Grazer already belongs to the weapon.
  EXPECT_EQ(found->name.substr(0, 14), "Large Grazer, ");
}

// The middle rows hold a single blank as their size word, and that blank stays at the front of the
// finished name. The weight of 60 is 80 % of 75.
TEST_F(PhysiqueSearch, MiddleSizesStartWithABlank) {
  const auto found = find(behaviour(AnimalType::herbivore, AnimalSubtype::grazer, "", 5),
                          habitats[4], [](const CreatureRecord& e) {
                            return e.weightMax == 75 && e.health == 15;
                          });
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name.substr(0, 9), " Grazer, ");
  EXPECT_EQ(found->weight, 60);
}

TEST_F(PhysiqueSearch, LargestVeryRobustAnimal) {
  HabitatRow giants = habitats[13];
  // The raised modifier, set on a copy of the row, lifts size values to the top of the table,
  // where sizeClassFor stops at its last row.
  giants.sizeModifier = 10;
  const auto found = find(behaviour(AnimalType::carnivore, AnimalSubtype::chaser, "S+2", 14),
                          giants, [](const CreatureRecord& e) {
                            return e.weightMax == 72000 && e.health == 17;
                          });
  ASSERT_TRUE(found);
  // The product is formed in double and then narrowed, just as rollBuild does it, so that the
  // exact comparison holds.
  EXPECT_EQ(found->hitPointsMax, static_cast<float>(34 * 1.2));
  EXPECT_EQ(found->strengthMax, 95);  // floor of the root of 9150
  EXPECT_EQ(found->name.substr(0, 37), "Monstrous Swimming Chaser, very robus");
}

// The two searches cover the lowest dexterity and one near the top. The divided value is 8 / 1.5 =
// 5.3333, while the melee level goes with the undivided one. The to-hit number is read from the
// last three characters of reach, after whatever reach the weapon gave.
TEST_F(PhysiqueSearch, DexterityEightAndFourteen) {
  const AnimalRolls grazer = behaviour(AnimalType::herbivore, AnimalSubtype::grazer, "", 1);
  const auto slow = find(grazer, habitats[0],
                         [](const CreatureRecord& e) { return e.dexterityRaw == 8; });
  ASSERT_TRUE(slow);
  EXPECT_NEAR(slow->dexterity, 5.3333, 1e-4);
  EXPECT_EQ(slow->meleeLevel, 0);
  EXPECT_EQ(slow->reach.substr(slow->reach.size() - 3), " 9+");

  const auto quick = find(grazer, habitats[0],
                          [](const CreatureRecord& e) { return e.dexterityRaw == 14; });
  ASSERT_TRUE(quick);
  EXPECT_EQ(quick->meleeLevel, 4);
  EXPECT_EQ(quick->reach.substr(quick->reach.size() - 3), " 3+");
}

TEST_F(PhysiqueSearch, DamageComesFromTheFinishedStrength) {
  const auto found = find(behaviour(AnimalType::carnivore, AnimalSubtype::pouncer, "", 1),
                          habitats[0], [](const CreatureRecord& e) { return e.strength > 20; });
  ASSERT_TRUE(found);
  CreatureRecord recomputed = *found;
  // The marker values make sure that the comparison sees freshly computed damage and not what was
  // copied from the found creature.
  recomputed.damageDice = recomputed.damageAdds = -99;
  creatureDamage(recomputed);
  EXPECT_EQ(found->damageDice, recomputed.damageDice);
  EXPECT_EQ(found->damageAdds, recomputed.damageAdds);
}

// The carnivore qualifies by its type, the omnivore only by being a hunter, so both halves of
// rollWeapon's condition are exercised.
TEST_F(PhysiqueSearch, MeatEatersAndHuntersAlwaysCarryAWeapon) {
  const AnimalRolls armed[] = {
      behaviour(AnimalType::carnivore, AnimalSubtype::chaser, "", 5),
      behaviour(AnimalType::omnivore, AnimalSubtype::hunter, "A+2", 7),
  };
  for (const AnimalRolls& start : armed) {
    const auto weaponless = find(start, habitats[4], [](const CreatureRecord& e) {
      return e.attackName == "no weapons";
    });
    // The name is read only when the check fails, and then the optional holds a creature.
    EXPECT_FALSE(weaponless) << weaponless->name;
  }
  // Amphibious herbivores, on the other hand, are often weaponless.
  const auto weaponless =
      find(behaviour(AnimalType::herbivore, AnimalSubtype::grazer, "A+2", 7), habitats[6],
           [](const CreatureRecord& e) { return e.attackName == "no weapons"; });
  // Their -2 as herbivores and +2 for the letter A cancel out, so a plain roll of 6 to 9 leaves a
  // light animal without a weapon.
  EXPECT_TRUE(weaponless);
}

// Flying doubles the pace and chasing doubles it again, both after rounding, so the move must be a
// multiple of 4. Asking for more than 8 keeps out the smallest results: a pace of 3 gives 12.
TEST_F(PhysiqueSearch, FlyingChasersMoveFourTimesTheirPace) {
  const auto found = find(behaviour(AnimalType::carnivore, AnimalSubtype::chaser, "F-2", 5),
                          habitats[4], [](const CreatureRecord& e) { return e.move > 8; });
  ASSERT_TRUE(found);
  EXPECT_EQ(std::fmod(found->move, 4.0f), 0);
}

}  // namespace
}  // namespace bestiary
