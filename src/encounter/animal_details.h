#pragma once

#include <string>

namespace bestiary {

// What the encounter generator rolled for an animal beyond its creature
// record, as its sheet and the habitat's encounter table show it.
struct AnimalDetails {
  float habitatNumber = 0;
  std::string habitat;
  std::string behaviour;  // the sheet's skills line: encounter, habitat, social
  std::string type;       // "herbivore", "omnivore", "carnivore"
  std::string subtype;    // "Grazer", ...
  std::string social;     // "solitary", "small group 3", ...
  float numberMet = 0;
  std::string movement;   // "" (walker) or a code such as "F-6"
  std::string socialWord; // the organisation alone: "solitary", "small group"
  float encounterNumber = 0;  // the habitat's: an encounter on this roll or less
};

}  // namespace bestiary
