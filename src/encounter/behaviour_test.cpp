/*
 * Pins the behaviour tables at their edges, where a changed comparison would shift a result by one
 * roll. Type, subtype and movement are pure lookups and are checked by value alone. The social
 * tests also control or count the fractions drawn, because an extra or missing draw would change
 * everything rolled afterwards from the same generator.
 */
#include "encounter/behaviour.h"

#include <gtest/gtest.h>

#include "encounter/test_encounter_fixtures.h"

namespace bestiary {
namespace {

using enum AnimalSubtype;

TEST(AnimalType, BoundariesOfTheTypeRoll) {
  EXPECT_EQ(animalTypeFor(3), AnimalType::herbivore);
  EXPECT_EQ(animalTypeFor(10), AnimalType::herbivore);
  EXPECT_EQ(animalTypeFor(11), AnimalType::omnivore);
  EXPECT_EQ(animalTypeFor(13), AnimalType::omnivore);
  EXPECT_EQ(animalTypeFor(14), AnimalType::carnivore);
  EXPECT_EQ(animalTypeFor(21), AnimalType::carnivore);
}

TEST(Subtype, EachTypeReadsItsOwnTable) {
  struct Case {
    AnimalType type;
    float roll;
    AnimalSubtype expected;
  };
  // The rolls -2 and 18 lie outside what two dice give and stand for strong habitat modifiers;
  // they must land in the first and last band of each table.
  const Case cases[] = {
      {AnimalType::herbivore, -2, filter},   {AnimalType::herbivore, 2, filter},
      {AnimalType::herbivore, 3, browser},   {AnimalType::herbivore, 5, browser},
      {AnimalType::herbivore, 6, grazer},    {AnimalType::herbivore, 18, grazer},
      {AnimalType::omnivore, -2, gatherer},  {AnimalType::omnivore, 2, eater},
      {AnimalType::omnivore, 3, gatherer},   {AnimalType::omnivore, 4, eater},
      {AnimalType::omnivore, 5, gatherer},   {AnimalType::omnivore, 6, hunter},
      {AnimalType::omnivore, 8, hunter},     {AnimalType::omnivore, 9, gatherer},
      {AnimalType::omnivore, 10, eater},     {AnimalType::omnivore, 11, hunter},
      {AnimalType::omnivore, 12, gatherer},  {AnimalType::omnivore, 18, gatherer},
      {AnimalType::carnivore, -2, trapper},  {AnimalType::carnivore, 0, trapper},
      {AnimalType::carnivore, 1, pouncer},   {AnimalType::carnivore, 2, trapper},
      {AnimalType::carnivore, 3, pouncer},   {AnimalType::carnivore, 4, scavenger},
      {AnimalType::carnivore, 5, scavenger}, {AnimalType::carnivore, 6, pouncer},
      {AnimalType::carnivore, 7, herder},    {AnimalType::carnivore, 8, chaser},
      {AnimalType::carnivore, 9, chaser},    {AnimalType::carnivore, 10, scavenger},
      {AnimalType::carnivore, 11, herder},   {AnimalType::carnivore, 12, trapper},
      {AnimalType::carnivore, 13, chaser},   {AnimalType::carnivore, 18, chaser},
  };
  for (const Case& c : cases) {
    // Compares the names instead of the enumerators so that a failure prints readable words.
    EXPECT_EQ(subtypeName(subtypeFor(c.type, c.roll)), subtypeName(c.expected))
        << "type " << static_cast<int>(c.type) << " roll " << c.roll;
  }
}

TEST(Social, GrazerIsNeverSolitaryAndPouncerWithTopRollIsALargeGroup) {
  RandomGenerator random;
  // The lowest roll, 2, plus the grazer's 4 makes 6, one above the solitary band. The substring
  // cuts off the count, which depends on the generator and does not matter here.
  EXPECT_EQ(socialOrganisation(2 + socialRollModifier(grazer), random).text.substr(0, 12),
            "pair bonding");
  // The highest roll, 14, less the pouncer's 3 makes 11, the lower edge of the large group band.
  EXPECT_EQ(socialOrganisation(14 + socialRollModifier(pouncer), random).text.substr(0, 11),
            "large group");
  EXPECT_EQ(socialRollModifier(trapper), -2);
  EXPECT_EQ(socialRollModifier(hunter), 1);
  EXPECT_EQ(socialRollModifier(chaser), 0);
}

TEST(Social, BandsTheirCountsAndIntelligenceModifiers) {
  struct Case {
    float roll;
    double fraction;
    const char* text;
    float modifier;
  };
  // Fractions near 0 and 1 show the smallest and largest count of a band. For the Hive 0.999 gives
  // floor(47.95) + 8 = 55, and for the large herd 0.5 gives 18 + 6 = 24. Roll 13 is left to a test
  // of its own because it draws three fractions.
  const Case cases[] = {
      {5, 0.5, "solitary", 1},       {6, 0.999, "pair bonding 3", 1},
      {8, 0.0, "pair bonding 1", 1}, {9, 0.5, "small group 3", 1},
      {10, 0.99, "small group 5", 1}, {11, 0.0, "large group 3", 1},
      {12, 0.99, "large group 8", 1}, {14, 0.5, "large herd 24", 0},
      {15, 0.0, "Hive 8", -2},        {19, 0.999, "Hive 55", -2},
  };
  for (const Case& c : cases) {
    // A new generator for each case keeps the draws of one case from shifting the fraction of the
    // next.
    RandomGenerator random = testing::generatorYielding(c.fraction);
    const SocialOrganisation social = socialOrganisation(c.roll, random);
    EXPECT_EQ(social.text, c.text) << "roll " << c.roll;
    EXPECT_EQ(social.intelligenceModifier, c.modifier) << "roll " << c.roll;
    // The organisation alone, for tools that read it apart from its count.
    const std::string text = c.text;
    // The words contain blanks themselves, so the cut is made at the last one, in front of the
    // count; "solitary" has no count and is compared whole.
    EXPECT_EQ(social.word, text.substr(0, text == "solitary" ? text.size() : text.rfind(' '))) << "roll " << c.roll;
  }
}

// Flooring each die separately matters here: 4.23, 3.20 and 3.48 become 4, 3 and 3, while flooring
// their sum of 10.91 happens to give the same 10.
TEST(Social, SmallHerdAddsThreeDiceDrawnFromThreeFractions) {
  RandomGenerator random;  // fractions .7055, .5334, .5795: 4 + 3 + 3 + 3
  const SocialOrganisation social = socialOrganisation(13, random);
  EXPECT_EQ(social.text, "small herd 13");
  EXPECT_EQ(social.intelligenceModifier, 0);
  // A second generator advanced three times must end in the same state, which proves that exactly
  // three fractions were drawn.
  RandomGenerator counted;
  for (int i = 0; i < 3; ++i) counted.nextRandom();
  EXPECT_EQ(random.state(), counted.state());
}

// The result is dropped on purpose, as only the generator's state is of interest.
TEST(Social, SolitaryDrawsNoFraction) {
  RandomGenerator random;
  socialOrganisation(3, random);
  EXPECT_EQ(random.state(), RandomGenerator::kInitialState);
}

TEST(Movement, TheHabitatNumberPicksTheTableByExactTests) {
  struct Case {
    float habitat;
    float roll;
    const char* code;
  };
  // The fractional habitats show the exact tests: 7.4 and 11.5 read the land column, so roll 2
  // gives nothing, while 13.5 and 14.5 read the ocean column. Empty codes are listed too, since a
  // blank cell is a valid result.
  const Case cases[] = {
      {7, 2, "S-6"},    {7, 4, "A+2"},   {7, 5, ""},      {7, 14, "F-2"},
      {11, 2, "S+1"},   {12, 3, "A+1"},  {13, 4, ""},     {11, 11, "F-6"},
      {14, 2, "S+2"},   {15, 6, "A+0"},  {15, 9, "T-7"},  {14.5f, 10, "T-6"},
      {13.5f, 8, "S-1"}, {8, 2, ""},     {8, 10, "F-6"},  {8, 14, "F+0"},
      {1, 13, "F-2"},   {7.4f, 2, ""},   {7.4f, 10, "F-6"}, {11.5f, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(movementCodeFor(c.habitat, c.roll), c.code)
        << "habitat " << c.habitat << " roll " << c.roll;
  }
}

// Covers both signs, a zero modifier and the empty code, which must yield 0 and no word.
TEST(Movement, SizeModifierAndWordOfACode) {
  EXPECT_EQ(movementSizeModifier("S-6"), -6);
  EXPECT_EQ(movementSizeModifier("A+2"), 2);
  EXPECT_EQ(movementSizeModifier("F+0"), 0);
  EXPECT_EQ(movementSizeModifier(""), 0);
  EXPECT_EQ(movementWord("A"), "Amphibian ");
  EXPECT_EQ(movementWord("F"), "Flying ");
  EXPECT_EQ(movementWord("S"), "Swimming ");
  EXPECT_EQ(movementWord("T"), "Triphibian ");
  EXPECT_EQ(movementWord(""), "");
}

}  // namespace
}  // namespace bestiary
