#pragma once

#include <string>

#include "encounter/animal_details.h"

namespace bestiary {

// How an animal moves, as every document names it: its movement code, or
// "walker" for one that has none (code page 437, as the animal holds it).
inline std::string movementName(const AnimalDetails& animal) {
  return animal.movement.empty() ? std::string("walker") : animal.movement;
}

}  // namespace bestiary
