/*
 * Draws the text screen, and on request the fault box over it, into the curses window stdscr and
 * sends the result to the terminal. show() and showWithFaultBox() redraw everything: drawGrid()
 * erases the window and draws either the cells or the size notice, the box goes on top, and one
 * doupdate() puts it all out. Colours come from pairFor(), which sets up a curses pair when it is
 * first needed. Curses has to be running before a presenter is constructed, and its colours
 * started before anything is drawn.
 */
#include "terminal/screen_presenter.h"

#include <curses.h>

#include "terminal/colour_mapping.h"
#include "terminal/glyph_mapping.h"
#include "terminal/size_notice.h"

namespace bestiary {

namespace {

// The ACS_ names read a table that curses fills when it starts, so they are looked up at each call
// and cannot go into a constant table.
chtype lineDrawingCharacter(LineDrawing drawing) {
  switch (drawing) {
    case LineDrawing::kVertical: return ACS_VLINE;
    case LineDrawing::kHorizontal: return ACS_HLINE;
    case LineDrawing::kUpperLeft: return ACS_ULCORNER;
    case LineDrawing::kUpperRight: return ACS_URCORNER;
    case LineDrawing::kLowerLeft: return ACS_LLCORNER;
    case LineDrawing::kLowerRight: return ACS_LRCORNER;
    case LineDrawing::kTeeFromLeft: return ACS_LTEE;
    case LineDrawing::kTeeFromRight: return ACS_RTEE;
    case LineDrawing::kTeeFromTop: return ACS_TTEE;
    case LineDrawing::kTeeFromBottom: return ACS_BTEE;
    case LineDrawing::kCross: return ACS_PLUS;
    case LineDrawing::kShade: return ACS_CKBOARD;
    case LineDrawing::kBlock: return ACS_BLOCK;
    case LineDrawing::kBullet: return ACS_BULLET;
    case LineDrawing::kDegree: return ACS_DEGREE;
    case LineDrawing::kPlusMinus: return ACS_PLMINUS;
    case LineDrawing::kLessEqual: return ACS_LEQUAL;
    case LineDrawing::kGreaterEqual: return ACS_GEQUAL;
    case LineDrawing::kPi: return ACS_PI;
    case LineDrawing::kSterling: return ACS_STERLING;
    case LineDrawing::kNone: break;
  }
  return ' ';
}

}  // namespace

ScreenPresenter::ScreenPresenter(bool utf8Locale) : utf8_(utf8Locale), colours_(has_colors()) {}

short ScreenPresenter::pairFor(const TextScreen& screen, int foreground, int background) {
  if (!colours_) return 0;
  // The key holds terminal colours, not palette numbers: a changed palette entry simply leads to
  // another pair, and palette colours with the same nearest colour share one.
  const auto key = std::make_pair(static_cast<short>(nearestTerminalColour(screen.paletteColour(foreground), COLORS)),
                                  static_cast<short>(nearestTerminalColour(screen.paletteColour(background), COLORS)));
  if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
  // Pair 0 is reserved for the terminal's default colours, so the numbers start at 1.
  const int number = static_cast<int>(pairs_.size()) + 1;
  // Once the pairs run out, or the number no longer fits a short, further combinations appear in
  // the default colours.
  if (number >= COLOR_PAIRS || number > 0x7FFF) return 0;
  init_pair(static_cast<short>(number), key.first, key.second);
  pairs_.emplace(key, static_cast<short>(number));
  return static_cast<short>(number);
}

void ScreenPresenter::drawCell(int row, int column, unsigned char code, short pair, unsigned attributes) {
  if (utf8_) {
    // setcchar() expects a terminated string, even for a single character.
    const wchar_t text[2] = {static_cast<wchar_t>(glyphOf(code)), L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attributes, pair, nullptr);
    mvadd_wch(row, column, &cell);
    return;
  }
  const FallbackGlyph glyph = fallbackGlyph(code);
  // The step through unsigned char keeps a negative char from spreading into the attribute bits of
  // the chtype.
  const chtype character = glyph.drawing == LineDrawing::kNone
                               ? static_cast<chtype>(static_cast<unsigned char>(glyph.ascii))
                               : lineDrawingCharacter(glyph.drawing);
  mvaddch(row, column, character | attributes | COLOR_PAIR(pair));
}

bool ScreenPresenter::drawGrid(const TextScreen& screen) {
  // Only blanks the window in memory, so an earlier box or notice disappears without a full
  // repaint of the terminal.
  erase();
  gridShown_ = gridFits(LINES, COLS);
  if (!gridShown_) {
    drawSizeNotice();
    return false;
  }
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.cell(row, column);
      // The text screen counts rows and columns from 1, curses from 0.
      drawCell(row - 1, column - 1, cell.code, pairFor(screen, cell.foreground, cell.background), A_NORMAL);
    }
  }
  return true;
}

void ScreenPresenter::drawSizeNotice() {
  for (const PlacedText& line : sizeNotice(LINES, COLS)) mvaddnstr(line.row, line.column, line.text.c_str(), COLS);
}

void ScreenPresenter::show(const TextScreen& screen) {
  const bool fits = drawGrid(screen);
  if (fits && screen.cursorVisible()) {
    // Has to follow the drawing, which leaves the curses cursor behind the last character written.
    move(screen.row() - 1, screen.column() - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void ScreenPresenter::drawFaultBox(const TextScreen& screen, const FaultBoxLayout& box, bool yesSelected) {
  const short pair = pairFor(screen, screen.foreground(), screen.background());
  const int top = (TextScreen::kRows - box.height()) / 2;
  const int left = (TextScreen::kColumns - box.width()) / 2;
  const int right = left + box.width() - 1;
  const int bottom = top + box.height() - 1;
  const chtype colour = COLOR_PAIR(pair);

  mvaddch(top, left, ACS_ULCORNER | colour);
  mvaddch(top, right, ACS_URCORNER | colour);
  mvaddch(bottom, left, ACS_LLCORNER | colour);
  mvaddch(bottom, right, ACS_LRCORNER | colour);
  for (int column = left + 1; column < right; ++column) {
    mvaddch(top, column, ACS_HLINE | colour);
    mvaddch(bottom, column, ACS_HLINE | colour);
  }
  for (int row = top + 1; row < bottom; ++row) {
    mvaddch(row, left, ACS_VLINE | colour);
    mvaddch(row, right, ACS_VLINE | colour);
  }
  // Goes over the top border, hence after it. With fault number 53 the title is 21 wide, blanks
  // included, and in a box 38 wide it starts at left + 8.
  const std::string title = " " + box.title + " ";
  const int titleColumn = left + (box.width() - static_cast<int>(title.size())) / 2;
  for (std::size_t i = 0; i < title.size(); ++i) {
    drawCell(top, titleColumn + static_cast<int>(i), static_cast<unsigned char>(title[i]), pair, A_BOLD);
  }

  const int selectedColumn = yesSelected ? box.yesColumn : box.noColumn;
  const int selectedWidth = static_cast<int>(yesSelected ? FaultBoxLayout::kYesButton.size()
                                                         : FaultBoxLayout::kNoButton.size());
  for (int index = 0; index < static_cast<int>(box.rows.size()); ++index) {
    const std::string& text = box.rows[static_cast<std::size_t>(index)];
    for (int column = 0; column < static_cast<int>(text.size()); ++column) {
      // The end is exclusive: with Yes at column 9 and 7 wide, columns 9 to 15 are shown in
      // reverse.
      const bool selected =
          index == box.buttonRow && column >= selectedColumn && column < selectedColumn + selectedWidth;
      // The 1 steps over the frame. The rows are code page 437 text and need drawCell() to
      // translate them, unlike the frame, which is made of curses characters.
      drawCell(top + 1 + index, left + 1 + column, static_cast<unsigned char>(text[static_cast<std::size_t>(column)]),
               pair, selected ? A_REVERSE : A_NORMAL);
    }
  }
}

void ScreenPresenter::showWithFaultBox(const TextScreen& screen, const FaultBoxLayout& box, bool yesSelected) {
  // The box is centred on the grid, so when the grid does not fit, the size notice stands alone.
  if (drawGrid(screen)) drawFaultBox(screen, box, yesSelected);
  curs_set(0);
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace bestiary
