#pragma once

#include <string>
#include <string_view>

#include "catalogue/habitat_table.h"
#include "encounter/animal_rolls.h"
#include "rules/creature_record.h"
#include "sources/random.h"

namespace bestiary {

// The type from a 3D roll: up to 10 herbivore, 11-13 omnivore, then carnivore.
AnimalType animalTypeFor(float typeRoll);

// The subtype from the habitat-modified 2D roll, by the type's own table.
AnimalSubtype subtypeFor(AnimalType type, float subtypeRoll);

// What the subtype adds to the social roll (Grazer +4 ... Pouncer -3).
float socialRollModifier(AnimalSubtype subtype);

struct SocialOrganisation {
  std::string text;  // "solitary", or a word and its count: "pair bonding 2"
  float intelligenceModifier = 0;
  float count = 1;  // how many are met: 1 when solitary
  std::string word;  // the organisation without its count: "pair bonding"
};

// The social organisation of a social roll; draws the fractions of the count.
SocialOrganisation socialOrganisation(float socialRoll, RandomGenerator& random);

// The movement code of a 2D roll in the table the habitat number picks:
// exactly 7 wetlands, exactly 11-13 river and shore, above 13 ocean, else land.
std::string movementCodeFor(float habitatNumber, float movementRoll);

// The size modifier of a movement code: the value of its last two characters.
float movementSizeModifier(std::string_view movementCode);

// The word a movement letter puts in front of the name ("Flying ", ...).
std::string_view movementWord(std::string_view movementLetter);

// Type, subtype, social organisation and movement of a new animal for the
// habitat. Appends the social part to entry 0's skills line.
void generateBehaviour(AnimalRolls& animal, const HabitatRow& habitat,
                       CreatureRecord& entry0, RandomGenerator& random);

}  // namespace bestiary
