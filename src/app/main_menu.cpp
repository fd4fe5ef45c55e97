/*
 * Prepares the screen and the dice state, shows the menu, reads a number and runs what it names.
 * startUp has to come first, since the menu rows count from the top of a cleared screen; runChoice
 * then takes the number readMenuChoice returned. They share the Session, where setChoice and
 * userSet tell the index screen which title and layout to use. runChoice does not return normally:
 * a loaded set goes on to showIndexScreen, an empty one throws Restart.
 */
#include "app/main_menu.h"

#include <span>

#include "app/encounter_loop.h"
#include "app/index_screen.h"
#include "app/profile_choice.h"
#include "app/program.h"
#include "catalogue/creature_loader.h"
#include "catalogue/menu_sets.h"
#include "console/line_entry.h"
#include "core/start_up_dice.h"
#include "sets/set_sources.h"

namespace bestiary {

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// The menu rows from the top of the screen. Indented rows start in column 16,
// after 15 blanks; an empty text is an empty row.
struct MenuRow {
  bool indented;
  std::string_view text;
};

constexpr MenuRow kMenuRows[] = {
    {false, ""},
    {true, " Q U O R V A N E  Bestiary"},
    {true, ""},
    {false, "      (SPACE) = Reroll Stats, (P) = Create a DOC, Any other (KEY) = NEXT"},
    {false, ""},
    {false, ""},
    {true, " 1. Perry Rhodan"},
    {false, ""},
    {true, " 2. Dinosaurs"},
    {false, ""},
    {true, " 3. Earth Animals"},
    {false, ""},
    {true, " 4. Prehistoric Animals"},
    {false, ""},
    {true, " 5. Mythical Animals"},
    {false, ""},
    {true, " 6. Space 1889"},
    {false, ""},
    {true, " 7. Traveller (animal encounters from FIRST IN)"},
    {false, ""},
    {false, ""},
};

constexpr int kIndent = 15;

// With user sets the seven are listed without blank rows between them, so the
// user sets fit below them, one per row, above the entry row.
constexpr int kFirstSetRow = 7;

void printMenuRows(TextScreen& screen, std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows) {
    if (row.indented) screen.printText(screen.spaceRun(kIndent), false);
    screen.printText(row.text, true);
  }
}

void printMenuWithUserSets(Session& session) {
  TextScreen& screen = session.console.screen();
  // Six rows are printed here, so that set 1 lands on row 7.
  printMenuRows(screen, std::span(kMenuRows).first(kFirstSetRow - 1));
  auto printSetRow = [&](int number, const std::string& title) {
    screen.printText(screen.spaceRun(kIndent), false);
    screen.printText(" " + std::to_string(number) + ". " + title, true);
  };
  for (std::size_t i = 0; i < kMenuTitles.size(); ++i) {
    printSetRow(static_cast<int>(i) + 1, std::string(kMenuTitles[i]));
  }
  screen.printText("", true);
  for (std::size_t i = 0; i < session.userSets.size(); ++i) {
    printSetRow(kFirstUserSet + static_cast<int>(i), session.userSets[i].title);
  }
  screen.printText("", true);
}

// The user set a menu number names, if any.
const UserSet* userSetOf(const Session& session, float choice) {
  for (std::size_t i = 0; i < session.userSets.size(); ++i) {
    // The comparison is exact, so a number with a fraction names no user set. The returned pointer
    // refers into session.userSets, which must not be resized while it is in use.
    if (choice == static_cast<float>(kFirstUserSet + static_cast<int>(i))) return &session.userSets[i];
  }
  return nullptr;
}

void loadSet(Session& session, float choice) {
  session.step = "Loading creature set";
  // Reads session.userSet, so runChoice must have set it for this choice before.
  takeStep(session, step::LoadSet{choice, session.userSet});
  // Each name as read, in 14-column zones.
  TextScreen& screen = session.console.screen();
  for (const std::string& name : session.sheets.loadedNames) {
    screen.printText(name, false);
    screen.nextZone();
  }
  printCountLine(session.console.screen(), loadedSet(session.sheets).creatureCount);
  // An empty set has no entry to choose, so the index is skipped once the count line is out.
  if (loadedSet(session.sheets).creatureCount == 0) throw Restart{};
}

}  // namespace

void startUp(Session& session) {
  session.step = "Start-up";
  TextScreen& screen = session.console.screen();
  screen.setPaletteEntry(1, kOpaqueWhite);
  screen.setColours(0, 1);
  // A fresh state: the start-up dice, no creature loaded.
  session.steps.clear();
  takeStep(session, step::StartUp{startUpDice(session.startSeed, session.clock).seed});
  session.channels.openChannel(kScreenDevice, kScreenChannel);
  session.channels.setCurrent(kScreenChannel);
  screen.clearScreen();
}

float readMenuChoice(Session& session) {
  session.step = "Main menu";
  TextScreen& screen = session.console.screen();
  if (session.userSets.empty()) {
    printMenuRows(screen, kMenuRows);
  } else {
    printMenuWithUserSets(session);
  }
  // The full menu takes 21 rows, which puts the entry on row 22.
  screen.printText(screen.spaceRun(kIndent), false);
  screen.writeScreen(" ", false);
  screen.writeScreen("? ", false);
  return readNumberLine(session.console);
}

void runChoice(Session& session, float choice) {
  // 0 counts as 2, the dinosaurs.
  session.setChoice = choice == 0 ? 2.0f : choice;
  // Looked up anew for each choice: a pointer left from an earlier user set would make the index
  // show that set's title.
  session.userSet = userSetOf(session, session.setChoice);
  if (session.setChoice == 9) runCharacterProfile(session);
  if (session.setChoice == 7) runEncounterGenerator(session);
  loadSet(session, session.setChoice);
  showIndexScreen(session);
}

}  // namespace bestiary
