/*
 * Fills the caller's record with one animal: habitat, skills line, behaviour, physique. The parts
 * share the dice, so their order decides the animal.
 */
#include "encounter/animal_generator.h"

#include "encounter/behaviour.h"
#include "encounter/habitat_encounter.h"
#include "encounter/physique.h"
#include "text/conversions.h"

namespace bestiary {

void generateAnimal(AnimalRolls& animal, const HabitatTable& habitats,
                    CreatureRecord& entry0, RandomGenerator& random) {
  if (animal.habitatNumber > 15 || animal.habitatNumber < 1) {
    // A fraction of 0.5 gives 7.5, floored to 7, so habitat 8; fractions below 1 never pass 15.
    animal.habitatNumber = floorValue(15.0f * random.nextRandom()) + 1.0f;
  }
  const HabitatRow& habitat = habitatRow(habitats, animal.habitatNumber);
  entry0.skills = habitatSkillsLine(habitat);
  generateBehaviour(animal, habitat, entry0, random);
  generatePhysique(animal, habitat, entry0, random);
}

}  // namespace bestiary
