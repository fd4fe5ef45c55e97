#pragma once

#include <string>

#include "catalogue/habitat_table.h"

namespace bestiary {

// The habitat's encounter number: a 2D6 roll of it or less meets an animal.
float habitatEncounterNumber(const HabitatRow& habitat);

// The first part of a generated animal's skills line: its encounter number
// and habitat, "Enc.: 10-  *  Habitat: Tropical Forest, Jungle".
std::string habitatSkillsLine(const HabitatRow& habitat);

}  // namespace bestiary
