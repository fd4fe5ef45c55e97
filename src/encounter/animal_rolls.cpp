/*
 * Maps a subtype to the capitalised word that generateBehaviour puts into the animal's working
 * name; a value outside the enumerators falls past the switch and gives an empty name instead of
 * undefined behaviour.
 */
#include "encounter/animal_rolls.h"

namespace bestiary {

std::string_view subtypeName(AnimalSubtype subtype) {
  switch (subtype) {
    case AnimalSubtype::filter: return "Filter";
    case AnimalSubtype::browser: return "Browser";
    case AnimalSubtype::grazer: return "Grazer";
    case AnimalSubtype::gatherer: return "Gatherer";
    case AnimalSubtype::eater: return "Eater";
    case AnimalSubtype::hunter: return "Hunter";
    case AnimalSubtype::trapper: return "Trapper";
    case AnimalSubtype::pouncer: return "Pouncer";
    case AnimalSubtype::herder: return "Herder";
    case AnimalSubtype::scavenger: return "Scavenger";
    case AnimalSubtype::chaser: return "Chaser";
  }
  return "";
}

}  // namespace bestiary
