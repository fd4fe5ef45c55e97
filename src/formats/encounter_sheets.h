#pragma once

#include <vector>

#include "console/random.h"
#include "encounter/animal_sequence.h"
#include "encounter/habitat_table.h"
#include "rules/creature_record.h"
#include "sheet/sheet_model.h"

namespace bestiary {

// The fifteen habitats, read from the built-in catalogue as the encounter
// generator reads them.
HabitatTable builtinHabitatTable();

// The animals the encounter loop shows for a habitat, one after another, each
// with what its sheet model adds. A habitat outside 1-15 becomes a random one
// at the first animal and stays so, as in the loop.
class EncounterAnimals {
 public:
  explicit EncounterAnimals(float habitatNumber);
  // The sequence refers to the habitat table held here.
  EncounterAnimals(const EncounterAnimals&) = delete;
  EncounterAnimals& operator=(const EncounterAnimals&) = delete;
  // Builds the next animal, drawn from random as the loop draws it.
  const CreatureRecord& next(RandomGenerator& random);
  // The habitat, behaviour line and rolled details of the last animal.
  SheetAnimal described() const;

 private:
  HabitatTable habitats_;
  AnimalSequence sequence_;
  CreatureRecord entry0_;
};

// The first count animals the encounter loop shows for a habitat, as sheet
// models with their animal details, drawn from random as start-up left it
// (a seed N means state N × 256).
std::vector<SheetModel> encounterSheets(float habitatNumber, int count, RandomGenerator& random);

}  // namespace bestiary
