/*
 * Carries one set of rolls and its own habitat table through a run of animals. The constructor
 * stores the entered habitat number, next() passes the same rolls to generateAnimal each time, and
 * details() reports the outcome. Give details() the record that the last next() filled: the
 * behaviour text comes from that record, the rest from the rolls and the table, so another record
 * would mix two animals.
 */
#include "encounter/animal_sequence.h"

#include "encounter/animal_generator.h"
#include "encounter/habitat_encounter.h"

namespace bestiary {

namespace {

const char* typeName(AnimalType type) {
  switch (type) {
    case AnimalType::herbivore: return "herbivore";
    case AnimalType::omnivore: return "omnivore";
    case AnimalType::carnivore: return "carnivore";
  }
  return "";
}

}  // namespace

AnimalSequence::AnimalSequence(const HabitatTable& habitats, float habitatNumber) : habitats_(habitats) {
  rolls_.habitatNumber = habitatNumber;
}

void AnimalSequence::next(CreatureRecord& entry0, RandomGenerator& random) {
  generateAnimal(rolls_, habitats_, entry0, random);
}

AnimalDetails AnimalSequence::details(const CreatureRecord& entry0) const {
  AnimalDetails details;
  details.habitatNumber = rolls_.habitatNumber;
  details.habitat = habitatRow(habitats_, rolls_.habitatNumber).name;
  details.behaviour = entry0.skills;
  details.type = typeName(rolls_.type);
  details.subtype = std::string(subtypeName(rolls_.subtype));
  details.social = rolls_.socialText;
  details.socialWord = rolls_.socialWord;
  details.encounterNumber = habitatEncounterNumber(habitatRow(habitats_, rolls_.habitatNumber));
  details.numberMet = rolls_.socialCount;
  details.movement = rolls_.movementCode;
  return details;
}

}  // namespace bestiary
