#include "app/encounter_loop.h"

#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "console/line_entry.h"
#include "encounter/animal_sequence.h"
#include "encounter/character_profile.h"
#include "encounter/habitat_screen.h"
#include "encounter/habitat_table.h"

namespace bestiary {

void runEncounterGenerator(Session& session) {
  session.step = "Animal encounters";
  session.catalogue.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(session.catalogue);
  printHabitatScreen(session.screen, habitats);
  session.screen.writeScreen(" ", false);
  session.screen.writeScreen("? ", false);
  const float habitatNumber = readNumberLine(session.console);
  if (habitatNumber == 0) throw Restart{};
  AnimalSequence animals(habitats, habitatNumber);
  for (;;) {
    session.step = "Animal encounters";
    animals.next(session.creatures.at(0), session.random);
    showSheet(session, 0);
  }
}

void runCharacterProfile(Session& session) {
  session.step = "Character profile";
  session.screen.writeScreen("SDEIES", false);
  session.screen.writeScreen("? ", false);
  const std::string profile = readTextLine(session.console);
  convertCharacterProfile(profile, session.creatures.at(0), session.random);
  showSheet(session, 0);
  // The profile's sheet has no list to return to.
  throw Restart{};
}

}  // namespace bestiary
