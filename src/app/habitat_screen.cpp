/*
 * Prints the habitat list from the top of a cleared screen, one numbered row per habitat.
 */
#include "app/habitat_screen.h"

#include "text/numeric_template.h"

namespace bestiary {

void printHabitatScreen(TextScreen& screen, const HabitatTable& habitats) {
  screen.clearScreen();
  screen.printText("  GURPS Traveller Animal Encounters from FIRST IN", true);
  screen.printText("", true);
  for (int number = 1; number <= kHabitatCount; ++number) {
    const std::string& name = habitats[static_cast<std::size_t>(number - 1)].name;
    screen.writeScreen(formatTemplate(" ##. ", {static_cast<float>(number)}), false);
    screen.printText(name, false);
    // Pads the name to 30 columns and ends the row: "Tropical Forest, Jungle" has 23 characters
    // and gets 7 blanks.
    screen.printText(screen.spaceRun(30 - static_cast<int>(name.size())), true);
  }
  screen.printText("", true);
}

}  // namespace bestiary
