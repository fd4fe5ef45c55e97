#include "app/encounter_loop.h"

#include "app/habitat_screen.h"
#include "app/program.h"
#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "console/line_entry.h"
#include "core/encounter_sheets.h"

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
  // The same sequence of animals the command line and the web pages draw.
  EncounterSheets animals(habitats, habitatNumber);
  for (;;) {
    session.step = "Animal encounters";
    animals.skip(session.random);
    session.creatures.at(0) = animals.animal();
    showSheet(session, 0);
  }
}

}  // namespace bestiary
