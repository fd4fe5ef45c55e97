#pragma once

#include "catalogue/habitat_table.h"
#include "encounter/animal_details.h"
#include "encounter/animal_rolls.h"
#include "rules/creature_record.h"
#include "sources/random.h"

namespace bestiary {

// The animals the encounter loop shows for one entered habitat number, one
// after another; a number outside 1-15 becomes a random habitat at the first
// animal and stays so.
class AnimalSequence {
 public:
  AnimalSequence(const HabitatTable& habitats, float habitatNumber);
  // Builds the next animal into entry 0, drawn from random as the loop draws it.
  void next(CreatureRecord& entry0, RandomGenerator& random);
  // What the last animal was rolled as: habitat, type, subtype, social, movement.
  const AnimalRolls& rolls() const { return rolls_; }
  // The details of the last animal, built into entry0.
  AnimalDetails details(const CreatureRecord& entry0) const;
  const HabitatTable& habitats() const { return habitats_; }

 private:
  HabitatTable habitats_;
  AnimalRolls rolls_;
};

}  // namespace bestiary
