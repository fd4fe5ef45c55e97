#include "app/sheet_step.h"

#include "app/browse.h"
#include "app/draw_sheet.h"
#include "app/export_file.h"
#include "app/fault_report.h"
#include "app/key_wait.h"
#include "app/program.h"
#include "text/conversions.h"
#include "text/fault.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

constexpr int kFirstCapital = 65;
constexpr int kLastCapital = 90;

bool beginsWith(const std::string& name, const std::string& letter) {
  return name.compare(0, letter.size(), letter) == 0;
}

void printPrompt(Session& session, const Sheet& sheet) {
  TextScreen& screen = session.console.screen();
  screen.setPrintPosition(24, 1);
  screen.printText(screen.spaceRun(15), false);
  if (sheet.rerollable) screen.printText(" (SPACE) Reroll     ", false);
  screen.printText("(P) Export as DOC", false);
}

}  // namespace

bool showSheet(Session& session, float index) {
  session.browse.currentIndex = index;
  // Entry 0 is the creature the profile or the animal step put there; an
  // entry of the set is a step of its own, once its name passes a jump.
  if (index != 0) {
    const CreatureRecord& candidate = loadedSet(session.sheets).at(index);
    if (session.browse.jumpPending && !beginsWith(candidate.name, session.browse.jumpLetter)) return false;
    takeStep(session, step::Entry{index});
  } else if (session.browse.jumpPending && !beginsWith(shownCreature(session.sheets).name, session.browse.jumpLetter)) {
    return false;
  }
  session.browse.jumpPending = false;
  for (;;) {
    const Sheet sheet = shownSheet(session.sheets);
    session.exportName = utf8Of(shownCreature(session.sheets).name);

    if (session.channels.currentIsFile()) {
      if (writeExport(session, sheet)) throw Restart{};
      continue;  // the export was abandoned: the same sheet again, on the screen
    }
    drawSheet(session.console.screen(), sheet);
    printPrompt(session, sheet);
    if (session.watcher) session.watcher(session.steps, sheet);

    const std::string key = waitForKeyEndOrRestart(session);
    if (key == "P") {
      startExport(session);
      continue;
    }
    session.browse.jumpPending = false;
    const bool onCatalogueEntry = roundToWhole(session.browse.currentIndex) != 0;
    const int code = static_cast<unsigned char>(key[0]);
    // Entry 0 belongs to no loaded set, so a jump there would search for ever.
    if (onCatalogueEntry && code >= kFirstCapital && code <= kLastCapital) {
      session.browse.jumpPending = true;
      session.browse.jumpLetter = key.substr(0, 1);
      session.browse.character = kFirstBrowseCharacter;
      session.browse.currentIndex = 0;
    }
    if (key == " " && sheet.rerollable) {
      takeStep(session, step::Reroll{});
      continue;
    }
    return true;
  }
}

}  // namespace bestiary
