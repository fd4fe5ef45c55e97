/*
 * Rolls how an animal lives: its type, its subtype, how many are met together and how it moves.
 * Small table functions turn one roll each into a result, and generateBehaviour chains them,
 * because the type picks the subtype table and the subtype shifts the social roll. The results go
 * into the animal's rolls, and the social text also onto entry 0's skills line. The same random
 * numbers give the same animal only while the order of the draws stays as it is.
 */
#include "encounter/behaviour.h"

#include <array>

#include "encounter/dice.h"
#include "text/conversions.h"
#include "text/number_text.h"

namespace bestiary {

AnimalType animalTypeFor(float typeRoll) {
  if (typeRoll <= 10) return AnimalType::herbivore;
  if (typeRoll <= 13) return AnimalType::omnivore;
  return AnimalType::carnivore;
}

namespace {

AnimalSubtype herbivoreSubtype(float roll) {
  if (roll < 3) return AnimalSubtype::filter;
  if (roll <= 5) return AnimalSubtype::browser;
  return AnimalSubtype::grazer;
}

// The bounds are tested in ascending order, so each line covers just the rolls above the bound
// before it: 6, 7 and 8 all reach the hunter line. The first and last lines also take rolls that
// the habitat modifier pushes outside 2 to 14.
AnimalSubtype omnivoreSubtype(float roll) {
  using enum AnimalSubtype;
  if (roll <= 1) return gatherer;
  if (roll <= 2) return eater;
  if (roll <= 3) return gatherer;
  if (roll <= 4) return eater;
  if (roll <= 5) return gatherer;
  if (roll <= 8) return hunter;
  if (roll <= 9) return gatherer;
  if (roll <= 10) return eater;
  if (roll <= 11) return hunter;
  return gatherer;
}

AnimalSubtype carnivoreSubtype(float roll) {
  using enum AnimalSubtype;
  if (roll <= 0) return trapper;
  if (roll <= 1) return pouncer;
  if (roll <= 2) return trapper;
  if (roll <= 3) return pouncer;
  if (roll <= 5) return scavenger;
  if (roll <= 6) return pouncer;
  if (roll <= 7) return herder;
  if (roll <= 9) return chaser;
  if (roll <= 10) return scavenger;
  if (roll <= 11) return herder;
  if (roll <= 12) return trapper;
  return chaser;
}

// A count of floor(sides * r) + base from one fresh fraction.
float countOf(float sides, float base, RandomGenerator& random) {
  // With a fraction from 0 up to but not including 1 the result runs from base to base + sides -
  // 1, so sides 6 and base 3 give 3 to 8.
  return floorValue(sides * random.nextRandom()) + base;
}

}  // namespace

AnimalSubtype subtypeFor(AnimalType type, float subtypeRoll) {
  switch (type) {
    case AnimalType::herbivore: return herbivoreSubtype(subtypeRoll);
    case AnimalType::omnivore: return omnivoreSubtype(subtypeRoll);
    case AnimalType::carnivore: return carnivoreSubtype(subtypeRoll);
  }
  return AnimalSubtype::filter;
}

float socialRollModifier(AnimalSubtype subtype) {
  switch (subtype) {
    case AnimalSubtype::grazer: return 4;
    case AnimalSubtype::browser:
    case AnimalSubtype::herder:
    case AnimalSubtype::gatherer:
    case AnimalSubtype::eater: return 2;
    case AnimalSubtype::hunter: return 1;
    case AnimalSubtype::filter:
    case AnimalSubtype::scavenger:
    case AnimalSubtype::chaser: return 0;
    case AnimalSubtype::trapper: return -2;
    case AnimalSubtype::pouncer: return -3;
  }
  return 0;
}

SocialOrganisation socialOrganisation(float socialRoll, RandomGenerator& random) {
  const auto counted = [](const char* word, float count, float modifier) {
    // No blank is added here because numberToText brings one in front of a positive number: "pair
    // bonding" and 3 join as "pair bonding 3".
    return SocialOrganisation{word + numberToText(count), modifier, count, word};
  };
  // Returns before any count is drawn, so a solitary animal leaves the generator untouched.
  if (socialRoll <= 5) return {"solitary", 1, 1, "solitary"};
  if (socialRoll <= 8) return counted("pair bonding", countOf(3, 1, random), 1);
  if (socialRoll <= 10) return counted("small group", countOf(5, 1, random), 1);
  if (socialRoll <= 12) return counted("large group", countOf(6, 3, random), 1);
  if (socialRoll <= 13) {
    // Three dice numbered 0 to 5 are floored one by one and the 3 is added at the end, giving 3 to
    // 18 with middling herds the likeliest. Separate statements fix the order of the draws.
    float count = floorValue(6.0f * random.nextRandom());
    count = count + floorValue(6.0f * random.nextRandom());
    count = count + floorValue(6.0f * random.nextRandom());
    return counted("small herd", count + 3.0f, 0);
  }
  if (socialRoll <= 14) return counted("large herd", countOf(36, 6, random), 0);
  return counted("Hive", countOf(48, 8, random), -2);
}

std::string movementCodeFor(float habitatNumber, float movementRoll) {
  // Columns: wetlands, river/shore/shallows, ocean, other land; rows: rolls 2-14.
  static constexpr std::array<std::array<const char*, 4>, 13> kCodes = {{
      {"S-6", "S+1", "S+2", ""},
      {"A+1", "A+1", "S+2", ""},
      {"A+2", "", "S+2", ""},
      {"", "", "A+2", ""},
      {"", "", "A+0", ""},
      {"", "", "S+1", ""},
      {"", "", "S-1", ""},
      {"", "", "T-7", ""},
      {"", "", "T-6", "F-6"},
      {"F-6", "F-6", "F-6", "F-5"},
      {"F-5", "F-5", "F-5", "F-4"},
      {"F-4", "F-4", "F-4", "F-2"},
      {"F-2", "F-2", "F-2", "F+0"},
  }};
  // The tests compare the unrounded number, so 7.4 matches neither 7 nor the river numbers and
  // stays with other land, while 13.5 already counts as ocean.
  std::size_t column = 3;
  if (habitatNumber == 7) {
    column = 0;
  } else if (habitatNumber == 11 || habitatNumber == 12 || habitatNumber == 13) {
    column = 1;
  } else if (habitatNumber > 13) {
    column = 2;
  }
  for (std::size_t row = 0; row < kCodes.size(); ++row) {
    // Row 0 stands for roll 2, so habitat 7 with roll 4 reads row 2, column 0: "A+2". A roll that
    // is not a whole number from 2 to 14 matches no row and gives no code.
    if (movementRoll == static_cast<float>(row + 2)) return kCodes[row][column];
  }
  return "";
}

float movementSizeModifier(std::string_view movementCode) {
  // An empty code means no special movement; without this test size() - 2 would wrap around and
  // substr would throw.
  if (movementCode.size() < 2) return 0;
  const std::string_view last = movementCode.substr(movementCode.size() - 2);
  // Reads a single digit, so a modifier in the code table must stay within -9 to +9; "S-6" gives
  // 6, negated below.
  const float magnitude = static_cast<float>(last[1] - '0');
  return last[0] == '-' ? -magnitude : magnitude;
}

std::string_view movementWord(std::string_view movementLetter) {
  if (movementLetter == "A") return "Amphibian ";
  if (movementLetter == "F") return "Flying ";
  if (movementLetter == "S") return "Swimming ";
  if (movementLetter == "T") return "Triphibian ";
  return "";
}

void generateBehaviour(AnimalRolls& animal, const HabitatRow& habitat,
                       CreatureRecord& entry0, RandomGenerator& random) {
  animal.type = animalTypeFor(roll3D(random));
  animal.workingName.clear();

  animal.subtype = subtypeFor(animal.type, roll2D(random) + habitat.subtypeModifier);
  animal.workingName += subtypeName(animal.subtype);

  // The two dice are rolled while the arguments are evaluated, so their fractions are drawn before
  // those of the count inside socialOrganisation.
  SocialOrganisation social =
      socialOrganisation(roll2D(random) + socialRollModifier(animal.subtype), random);
  animal.socialText = std::move(social.text);
  animal.socialModifier = social.intelligenceModifier;
  animal.socialCount = social.count;
  animal.socialWord = std::move(social.word);
  entry0.skills += "  *  Social : " + animal.socialText;

  animal.movementCode = movementCodeFor(animal.habitatNumber, roll2D(random));
  // substr(0, 1) of an empty code is again empty, which movementWord turns into no prefix.
  animal.movementLetter = animal.movementCode.substr(0, 1);
  animal.movementSizeModifier = movementSizeModifier(animal.movementCode);
  // The movement word ends in a blank and goes in front of the subtype: "Flying " and "Grazer"
  // make "Flying Grazer".
  animal.workingName = std::string(movementWord(animal.movementLetter)) + animal.workingName;
}

}  // namespace bestiary
