#pragma once

#include <string>
#include <string_view>

namespace bestiary {

enum class AnimalType { herbivore, omnivore, carnivore };

enum class AnimalSubtype {
  filter,
  browser,
  grazer,
  gatherer,
  eater,
  hunter,
  trapper,
  pouncer,
  herder,
  scavenger,
  chaser,
};

// The subtype as it appears in the animal's name ("Filter", "Grazer", ...).
std::string_view subtypeName(AnimalSubtype subtype);

// The working state of the animal being generated. The behaviour rolls set
// every field but the habitat number anew for each animal; the habitat number
// stays from one animal to the next.
struct AnimalRolls {
  float habitatNumber = 0;  // as entered; the habitat tests compare it unrounded
  AnimalType type = AnimalType::herbivore;
  AnimalSubtype subtype = AnimalSubtype::filter;
  std::string socialText;     // "solitary", "small group 3", ...
  float socialModifier = 0;   // added to the intelligence roll
  float socialCount = 1;      // how many are met: the count the social text ends with
  std::string socialWord;     // the organisation alone: "small group"
  std::string movementCode;   // "" or three characters such as "S-6"
  std::string movementLetter; // "", "A", "F", "S" or "T"
  float movementSizeModifier = 0;
  std::string workingName;    // the name under construction
};

}  // namespace bestiary
