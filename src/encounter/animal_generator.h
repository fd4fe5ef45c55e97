#pragma once

#include "catalogue/habitat_table.h"
#include "encounter/animal_rolls.h"
#include "rules/creature_record.h"
#include "sources/random.h"

namespace bestiary {

// Builds the next animal of the animal's habitat into entry 0: a habitat
// number outside 1-15 is first replaced by a random one, which the animal
// keeps for all later animals; then the skills line, behaviour and physique.
void generateAnimal(AnimalRolls& animal, const HabitatTable& habitats,
                    CreatureRecord& entry0, RandomGenerator& random);

}  // namespace bestiary
