/*
 * Turns a rolled animal into the fields a sheet shows, looking up the habitat's name by its number
 * and taking the behaviour from the creature record.
 */
#include "formats/animal_description.h"

#include <cstdlib>
#include <string>

namespace bestiary {

namespace {

const char* typeName(AnimalType type) {
  switch (type) {
    case AnimalType::herbivore: return "herbivore";
    case AnimalType::omnivore: return "omnivore";
    case AnimalType::carnivore: return "carnivore";
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

}  // namespace

// Reads the word after the last blank: "herd 12" gives 12, and a text without a blank gives 1. A
// last word that does not start with a number gives 0, as strtof does.
float numberMet(std::string_view socialText) {
  const auto space = socialText.find_last_of(' ');
  if (space == std::string_view::npos) return 1;
  return std::strtof(std::string(socialText.substr(space + 1)).c_str(), nullptr);
}

SheetAnimal describeAnimal(const EncounterAnimal& animal, const HabitatTable& habitats,
                           const CreatureRecord& entry0) {
  SheetAnimal described;
  described.habitatNumber = animal.habitatNumber;
  described.habitat = habitatRow(habitats, animal.habitatNumber).name;
  described.behaviour = entry0.skills;
  described.type = typeName(animal.type);
  described.subtype = std::string(subtypeName(animal.subtype));
  described.social = animal.socialText;
  described.numberMet = numberMet(animal.socialText);
  described.movement = animal.movementCode;
  return described;
}

}  // namespace bestiary
