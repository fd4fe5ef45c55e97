#pragma once

#include "console/random.h"
#include "encounter/encounter_animal.h"
#include "encounter/habitat_table.h"
#include "rules/creature_record.h"

namespace bestiary {

// The animals the encounter loop shows for one entered habitat number, one
// after another; a number outside 1-15 becomes a random habitat at the first
// animal and stays so.
class AnimalSequence {
 public:
  AnimalSequence(const HabitatTable& habitats, float habitatNumber);
  // Builds the next animal into entry 0.
  void next(CreatureRecord& entry0, RandomGenerator& random);
  // What the last animal was rolled as: habitat, type, subtype, social, movement.
  const EncounterAnimal& animal() const { return animal_; }

 private:
  const HabitatTable& habitats_;
  EncounterAnimal animal_;
};

}  // namespace bestiary
