#include "app/encounter_loop.h"

#include "app/program.h"
#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "console/line_entry.h"
#include "encounter/animal_sequence.h"
#include "encounter/habitat_screen.h"

namespace bestiary {

void runEncounterGenerator(Session& session) {
  session.step = "Animal encounters";
  session.catalogue.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(session.catalogue);
  printHabitatScreen(session.console.screen(), habitats);
  session.console.screen().writeScreen(" ", false);
  session.console.screen().writeScreen("? ", false);
  const float habitatNumber = readNumberLine(session.console);
  if (habitatNumber == 0) throw Restart{};
  AnimalSequence animals(habitats, habitatNumber);
  for (;;) {
    session.step = "Animal encounters";
    animals.next(session.creatures.at(0), session.random);
    showSheet(session, 0);
  }
}

}  // namespace bestiary
