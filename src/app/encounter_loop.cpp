#include "app/encounter_loop.h"

#include "app/program.h"
#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "console/line_entry.h"
#include "encounter/animal_generator.h"
#include "encounter/habitat_screen.h"
#include "encounter/habitat_table.h"

namespace bestiary {

void runEncounterGenerator(Session& session) {
  session.step = "Animal encounters";
  session.catalogue.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(session.catalogue);
  printHabitatScreen(session.console.screen(), habitats);
  session.console.screen().writeScreen(" ", false);
  session.console.screen().writeScreen("? ", false);
  EncounterAnimal animal;
  animal.habitatNumber = readNumberLine(session.console);
  if (animal.habitatNumber == 0) throw Restart{};
  for (;;) {
    session.step = "Animal encounters";
    generateAnimal(animal, habitats, session.creatures.at(0), session.random);
    showSheet(session, 0);
  }
}

}  // namespace bestiary
