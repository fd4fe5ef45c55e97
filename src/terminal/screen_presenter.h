#pragma once

#include <array>
#include <map>
#include <utility>

#include "console/text_screen.h"
#include "terminal/fault_box.h"

namespace bestiary {

// Mirrors the TextScreen into the curses standard screen: every cell in the
// terminal colours nearest to its palette colours and with its glyph, the
// grid at the top left, the text cursor at the print position during line
// entry. A terminal too small for the grid gets a notice instead. Needs a
// running curses screen.
class ScreenPresenter {
 public:
  explicit ScreenPresenter(bool utf8Locale);

  // Draws the screen and brings the terminal up to date.
  void show(const TextScreen& screen);
  // Draws the screen with the fault box over it and brings the terminal up
  // to date; the box's colours are those of the screen's current text.
  void showWithFaultBox(const TextScreen& screen, const FaultBoxLayout& box, bool yesSelected);
  // False while the notice stands in for a grid that does not fit.
  bool gridShown() const { return gridShown_; }

 private:
  // Draws into the standard screen; false when the grid does not fit.
  bool drawGrid(const TextScreen& screen);
  void drawCell(int row, int column, unsigned char code, short pair, unsigned attributes);
  void drawSizeNotice();
  void drawFaultBox(const TextScreen& screen, const FaultBoxLayout& box, bool yesSelected);
  short pairFor(const TextScreen& screen, int foreground, int background);

  bool utf8_;
  bool colours_;
  std::map<std::pair<short, short>, short> pairs_;
  bool gridShown_ = true;
};

}  // namespace bestiary
