#include "app/main_menu.h"

#include "app/encounter_loop.h"
#include "app/index_screen.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "console/line_entry.h"

namespace bestiary {

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// A menu row that starts in column 16.
void printIndented(TextScreen& screen, std::string_view text) {
  screen.printText(screen.spaceRun(15), false);
  screen.printText(text, true);
}

void loadSet(Session& session, float choice) {
  session.catalogue.seekCatalogue(creatureSetOffset(1));
  for (int set = 2; set <= 6; ++set) {
    if (choice == static_cast<float>(set)) session.catalogue.seekCatalogue(creatureSetOffset(set));
  }
  session.step = "Loading creature set";
  loadCreatureSet(session.catalogue, session.creatures, session.random, session.screen);
  printCountLine(session.screen, session.creatures.creatureCount);
  if (session.creatures.creatureCount == 0) throw Restart{};
}

}  // namespace

void startUp(Session& session) {
  session.step = "Start-up";
  TextScreen& screen = session.screen;
  screen.setPaletteEntry(1, kOpaqueWhite);
  screen.setColours(0, 1);
  session.random.seedFromTime(timeOfDay(session.clock));
  session.channels.openChannel(kScreenDevice, kScreenChannel);
  session.channels.setCurrent(kScreenChannel);
  session.creatures.clear();
  screen.clearScreen();
}

float readMenuChoice(Session& session) {
  session.step = "Main menu";
  TextScreen& screen = session.screen;
  screen.printText("", true);
  printIndented(screen, " Q U O R V A N E  Bestiary");
  printIndented(screen, "");
  screen.printText("      (SPACE) = Reroll Stats, (P) = Create a DOC, Any other (KEY) = NEXT", true);
  screen.printText("", true);
  screen.printText("", true);
  printIndented(screen, " 1. Perry Rhodan");
  screen.printText("", true);
  printIndented(screen, " 2. Dinosaurs");
  screen.printText("", true);
  printIndented(screen, " 3. Earth Animals");
  screen.printText("", true);
  printIndented(screen, " 4. Prehistoric Animals");
  screen.printText("", true);
  printIndented(screen, " 5. Mythical Animals");
  screen.printText("", true);
  printIndented(screen, " 6. Space 1889");
  screen.printText("", true);
  printIndented(screen, " 7. Traveller (animal encounters from FIRST IN)");
  screen.printText("", true);
  screen.printText("", true);
  screen.printText(screen.spaceRun(15), false);
  screen.writeScreen(" ", false);
  screen.writeScreen("? ", false);
  return readNumberLine(session.console);
}

void runChoice(Session& session, float choice) {
  session.setChoice = choice == 0 ? 2.0f : choice;
  session.modeLetter = session.setChoice == 1 ? "M" : "A";
  if (session.setChoice == 9) runCharacterProfile(session);
  if (session.setChoice == 7) runEncounterGenerator(session);
  loadSet(session, session.setChoice);
  showIndexScreen(session);
}

}  // namespace bestiary
