/*
 * Asks once for a habitat, then makes and shows one animal after another; the loop has no exit of
 * its own, so leaving it takes an exception.
 */
#include "app/encounter_loop.h"

#include "app/habitat_screen.h"
#include "app/program.h"
#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "console/line_entry.h"

namespace bestiary {

void runEncounterGenerator(Session& session) {
  session.step = "Animal encounters";
  // The reader works by position, so this seek has to come before the table is read.
  session.catalogue.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(session.catalogue);
  printHabitatScreen(session.console.screen(), habitats);
  session.console.screen().writeScreen(" ", false);
  session.console.screen().writeScreen("? ", false);
  const float habitatNumber = readNumberLine(session.console);
  // Zero leaves here, before any habitat step is taken.
  if (habitatNumber == 0) throw Restart{};
  // The same sequence of animals the command line and the web pages draw.
  takeStep(session, step::Habitat{habitatNumber});
  for (;;) {
    session.step = "Animal encounters";
    takeStep(session, step::NextAnimal{});
    showSheet(session, 0);
  }
}

}  // namespace bestiary
