#include "app/index_screen.h"

#include <algorithm>

#include "app/browse.h"
#include "app/program.h"
#include "app/sheet_step.h"
#include "console/line_entry.h"
#include "text/conversions.h"
#include "text/number_text.h"
#include "text/numeric_template.h"

namespace bestiary {

namespace {

struct IndexLayout {
  int columns;
  std::size_t nameWidth;
};

IndexLayout layoutFor(float creatureCount) {
  if (creatureCount < 44) return {2, 31};
  return {4, 15};
}

// Rows 3 to 22 lie between the title and the entry row: two columns hold 40
// names there, four hold 80. A user set switches at 41, so that its list never
// runs into the entry row as 41 to 43 names do in two columns.
IndexLayout userSetLayoutFor(float creatureCount) {
  if (creatureCount <= 40) return {2, 31};
  return {4, 15};
}

std::string inCapitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return text;
}

void printIndex(Session& session) {
  TextScreen& screen = session.console.screen();
  screen.clearScreen();
  const std::string title = session.userSet ? " " + session.userSet->title : setTitleOf(session.setChoice);
  screen.printText(inCapitals(title), true);
  screen.printText("", true);

  const float count = loadedSet(session.sheets).creatureCount;
  const IndexLayout layout = session.userSet ? userSetLayoutFor(count) : layoutFor(count);
  const int total = static_cast<int>(roundToWhole(count));
  for (int i = 1; i <= total; ++i) {
    screen.writeScreen(formatTemplate(" ##.", {static_cast<float>(i)}), false);
    const std::string name = loadedSet(session.sheets).at(static_cast<float>(i)).name.substr(0, layout.nameWidth);
    screen.printText(name, false);
    screen.printText(std::string(layout.nameWidth - name.size(), ' '), false);
    screen.printText(" ", false);
    if (i % layout.columns == 0) {
      screen.printText("", true);
      if (count < 21) screen.printText("", true);
    }
  }
}

}  // namespace

std::string setTitleOf(float setChoice) {
  if (setChoice == 1) return " Perry Rhodan";
  if (setChoice == 2) return " Dinosaurs";
  if (setChoice == 3) return " Earth Animals";
  if (setChoice == 4) return " Prehistoric Animals (Ice Age)";
  if (setChoice == 5) return " Fantasy Animals";
  if (setChoice == 6) return " Space 1889 (Mars)";
  return "";
}

void printCountLine(TextScreen& screen, float creatureCount) {
  screen.printText("Bisher", false);
  screen.printText(numberToText(creatureCount) + " ", false);
  screen.printText("Tiere eingegeben!", true);
}

void showIndexScreen(Session& session) {
  for (;;) {
    session.step = "Index screen";
    printIndex(session);
    session.console.screen().setPrintPosition(23, 1);
    session.console.screen().writeScreen(" ", false);
    session.browse.currentIndex = readNumberLine(session.console);
    const float chosen = session.browse.currentIndex;
    if (chosen == 0) throw Restart{};
    // Entry 0 and negative entries hold no creature of the set.
    if (chosen > loadedSet(session.sheets).creatureCount || chosen < 0 || roundToWhole(chosen) == 0) continue;
    session.step = "Creature sheet";
    // A pending jump that skips the chosen creature hands over to the browse,
    // which goes on from that entry.
    if (!showSheet(session, chosen)) runBrowse(session);
  }
}

}  // namespace bestiary
