#pragma once

#include <string>

#include "catalogue/habitat_table.h"
#include "console/text_screen.h"

namespace bestiary {

// Clears the screen and lists the fifteen habitats under the title, leaving
// the print position on the line where the habitat prompt goes.
void printHabitatScreen(TextScreen& screen, const HabitatTable& habitats);

// The habitat's encounter number: a 2D6 roll of it or less meets an animal.
float habitatEncounterNumber(const HabitatRow& habitat);

// The first part of a generated animal's skills line: its encounter number
// and habitat, "Enc.: 10-  *  Habitat: Tropical Forest, Jungle".
std::string habitatSkillsLine(const HabitatRow& habitat);

}  // namespace bestiary
