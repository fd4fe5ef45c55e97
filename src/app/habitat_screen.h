#pragma once

#include "catalogue/habitat_table.h"
#include "console/text_screen.h"

namespace bestiary {

// Clears the screen and lists the fifteen habitats under the title, leaving
// the print position on the line where the habitat prompt goes.
void printHabitatScreen(TextScreen& screen, const HabitatTable& habitats);

}  // namespace bestiary
