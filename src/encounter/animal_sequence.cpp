#include "encounter/animal_sequence.h"

#include "encounter/animal_generator.h"

namespace bestiary {

AnimalSequence::AnimalSequence(const HabitatTable& habitats, float habitatNumber) : habitats_(habitats) {
  animal_.habitatNumber = habitatNumber;
}

void AnimalSequence::next(CreatureRecord& entry0, RandomGenerator& random) {
  generateAnimal(animal_, habitats_, entry0, random);
}

}  // namespace bestiary
