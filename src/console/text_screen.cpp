/*
 * Turns text into cells of the character grid, keeping the print position, colours and scroll
 * region as it goes. Text enters through writeScreen, directly or after printText's fit rule; each
 * byte is either acted on as a control code or stored, and both paths may end in lineEnd, which
 * scrolls the region when the position passes its bottom. A character stored in column 80 with
 * nothing after it does not wrap yet: the column stays 80 and lineEndPending_ records the debt,
 * which the next write, line end or move settles.
 */
#include "console/text_screen.h"

#include "text/fault.h"

namespace bestiary {
namespace {

constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

constexpr int kZoneWidth = 14;
constexpr int kLastZoneColumn = 68;
constexpr int kTabWidth = 8;
constexpr auto kBellPause = std::chrono::milliseconds(250);

}  // namespace

TextScreen::TextScreen() { reset(); }

void TextScreen::reset() {
  foreground_ = 7;
  background_ = 0;
  palette_ = kStandardPalette;
  fillGrid(Cell{' ', 7, 0});
  row_ = 1;
  column_ = 1;
  lineEndPending_ = false;
  regionTop_ = kRegionTop;
  regionBottom_ = kRegionBottom;
  cursorVisible_ = false;
}

void TextScreen::setPaletteEntry(int index, std::uint32_t argb) {
  if (index < 0 || index > 255) throw Fault(fault::kIllegalFunctionCall);
  // Only the first 16 entries have a colour; the others are accepted and ignored.
  if (index < static_cast<int>(palette_.size())) palette_[index] = argb;
}

void TextScreen::setColours(int foreground, int background) {
  if (foreground < 0 || foreground > 15 || background < 0 || background > 7) {
    throw Fault(fault::kIllegalFunctionCall);
  }
  foreground_ = foreground;
  background_ = background;
}

void TextScreen::clearScreen() {
  fillGrid(Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
  row_ = regionTop_;
  column_ = 1;
  lineEndPending_ = false;
}

// The checks come before the assignments, so a refused position leaves the old one in force. Row
// 25 is open even when it lies outside the region. An explicit move also drops a held-back wrap.
void TextScreen::setPrintPosition(int row, int column) {
  const bool rowAllowed = (row >= regionTop_ && row <= regionBottom_) || row == kRows;
  if (!rowAllowed || column < 1 || column > kColumns) throw Fault(fault::kIllegalFunctionCall);
  row_ = row;
  column_ = column;
  lineEndPending_ = false;
}

void TextScreen::setRegion(int top, int bottom) {
  if (top < 1 || bottom > kRows || top > bottom) throw Fault(fault::kIllegalFunctionCall);
  regionTop_ = top;
  regionBottom_ = bottom;
}

void TextScreen::fillGrid(Cell blank) {
  // One row cell by cell, the others as whole copies of it: a screen is
  // cleared for every sheet, and copying rows is several times faster.
  cells_[0].fill(blank);
  for (std::size_t row = 1; row < cells_.size(); ++row) cells_[row] = cells_[0];
}

// May leave column_ at 81, which is no valid index; storeCharacter must wrap or step back to 80
// before anything is stored again.
void TextScreen::store(unsigned char code) {
  cells_[row_ - 1][column_ - 1] =
      Cell{code, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  ++column_;
}

// Rows outside the region are not touched. When top equals bottom the loop does nothing and the
// line end simply blanks that one row.
void TextScreen::scrollRegion() {
  for (int row = regionTop_; row < regionBottom_; ++row) cells_[row - 1] = cells_[row];
  const Cell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  cells_[regionBottom_ - 1].fill(blank);
}

void TextScreen::lineEnd() {
  lineEndPending_ = false;
  column_ = 1;
  ++row_;
  // With region 1-24, a line end on row 25 also lands here: row 26 is past the bottom, so rows
  // 1-24 scroll and the position becomes row 24.
  if (row_ > regionBottom_) {
    scrollRegion();
    row_ = regionBottom_;
  }
}

bool TextScreen::actOnControl(unsigned char code) {
  switch (code) {
    case 7:
      if (onPause) onPause(kBellPause);
      return true;
    case 10:
    case 13:
      lineEnd();
      return true;
    case 11:
      row_ = regionTop_;
      column_ = 1;
      return true;
    case 12:
      clearScreen();
      return true;
    // The four cursor codes stop at the screen's side or at the region's edge; they neither wrap
    // nor scroll.
    case 28:
      if (column_ < kColumns) ++column_;
      return true;
    case 29:
      if (column_ > 1) --column_;
      return true;
    case 30:
      if (row_ > regionTop_) --row_;
      return true;
    case 31:
      if (row_ < regionBottom_) ++row_;
      return true;
    default:
      return false;
  }
}

// From column 3 a tab stores six spaces, in columns 3 to 8, and stops at column 9, since (9 - 1) %
// 8 is 0.
bool TextScreen::storeCharacter(unsigned char code, bool wrapNow) {
  // A tab is spaces up to the next column 8k + 1; each space obeys the wrap rule.
  const bool tab = code == 9;
  bool wrapped = false;
  do {
    store(tab ? ' ' : code);
    if (column_ > kColumns) {
      // Column 81 is itself a tab stop, so a tab never runs on past the wrap.
      if (!wrapNow) {
        column_ = kColumns;
        lineEndPending_ = true;
        return false;
      }
      lineEnd();
      wrapped = true;
    }
  } while (tab && (column_ - 1) % kTabWidth != 0);
  return wrapped;
}

void TextScreen::writeScreen(std::string_view text, bool lineEndRequested) {
  if (lineEndPending_ && (!text.empty() || lineEndRequested)) {
    // The wrap held back after column 80 happens only when more output follows;
    // a bare line end request is that wrap itself.
    lineEndPending_ = false;
    if (!text.empty()) lineEnd();
  }
  bool lastCharacterWrapped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    // The last byte is special: without a line end request it may hold its wrap back. With one, it
    // wraps at once and the flag keeps the final lineEnd from adding an empty row.
    const bool moreFollows = i + 1 < text.size();
    lastCharacterWrapped = false;
    if (actOnControl(code)) continue;
    lastCharacterWrapped = storeCharacter(code, lineEndRequested || moreFollows) && !moreFollows;
  }
  if (lineEndRequested && !lastCharacterWrapped) lineEnd();
}

void TextScreen::printText(std::string_view text, bool lineEndRequested) {
  const int length = static_cast<int>(text.size());
  // At column 70 a text of 11 ends exactly in column 80 and stays, while one of 12 moves down.
  // Length counts bytes, so a tab or control code counts as one. At column 1 a long text is left
  // to wrap, as moving it would only leave a blank row.
  if (!lineEndPending_ && column_ != 1 && column_ + length - 1 > kColumns) lineEnd();
  writeScreen(text, lineEndRequested);
}

void TextScreen::nextZone() {
  if (lineEndPending_) {
    lineEnd();
    return;
  }
  // At least one space is written before the test, so a start on a zone column moves a whole zone
  // on, from 1 to 15. Zones begin at 15, 29, 43 and 57; 71 fails the limit of 68, so from 57 the
  // spaces run to column 80.
  for (;;) {
    writeScreen(" ", false);
    if (column_ == 1) return;
    if ((column_ - 1) % kZoneWidth == 0 && column_ < kLastZoneColumn) return;
    if (column_ >= kColumns) return;
  }
}

std::string TextScreen::spaceRun(int count, bool channelStatement) const {
  if (count < -32768 || count > 32767) throw Fault(fault::kOutOfMemory);
  if (count < 0) count = 0;
  if (channelStatement) return std::string(static_cast<std::size_t>(count), ' ');
  // At column 75 six columns remain: a count of 10 gives code 13 and 4 spaces, a count of 6 just 6
  // spaces. A count of 80 becomes 0 and gives an empty string.
  count %= kColumns;
  const int remaining = kColumns - column_ + 1;
  if (count > remaining) return "\r" + std::string(static_cast<std::size_t>(count - remaining), ' ');
  return std::string(static_cast<std::size_t>(count), ' ');
}

const Cell& TextScreen::cell(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    throw Fault(fault::kIllegalFunctionCall);
  }
  return cells_[row - 1][column - 1];
}

std::string TextScreen::rowText(int row) const {
  if (row < 1 || row > kRows) throw Fault(fault::kIllegalFunctionCall);
  std::string text;
  text.reserve(kColumns);
  for (const Cell& c : cells_[row - 1]) text += static_cast<char>(c.code);
  return text;
}

// Colours, palette, region and cursor visibility are not part of a snapshot, so restore leaves
// them as they are at that time.
TextScreen::Snapshot TextScreen::snapshot() const {
  return Snapshot{cells_, row_, column_, lineEndPending_};
}

void TextScreen::restore(const Snapshot& snapshot) {
  cells_ = snapshot.cells;
  row_ = snapshot.row;
  column_ = snapshot.column;
  lineEndPending_ = snapshot.lineEndPending;
}

}  // namespace bestiary
