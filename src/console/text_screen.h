#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bestiary {

// One character cell: a code page 437 code and the palette indexes current
// when it was written.
struct Cell {
  unsigned char code = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const Cell&) const = default;
};

// The 80 x 25 character screen as a plain model: print position, line-end
// rules, scrolling of rows 1-24, colours. It knows nothing of terminals.
// Rows and columns are 1-based.
class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kRegionTop = 1;
  static constexpr int kRegionBottom = 24;
  using Grid = std::array<std::array<Cell, kColumns>, kRows>;

  // Everything a line entry needs to restore the screen on Backspace.
  struct Snapshot {
    Grid cells;
    int row;
    int column;
    bool lineEndPending;
  };

  TextScreen();

  // Start-up state: spaces, foreground 7 on background 0, standard palette,
  // position 1,1, no pending line end, cursor hidden, region rows 1-24.
  void reset();

  void setPaletteEntry(int index, std::uint32_t argb);  // fault 5 outside 0-255
  void setColours(int foreground, int background);  // fault 5 outside 0-15 and 0-7
  void clearScreen();
  void setPrintPosition(int row, int column);  // fault 5 outside the allowed rows and columns

  // The screen write itself, without the fit rule.
  void writeScreen(std::string_view text, bool lineEnd);
  // writeScreen after the fit rule: a text that would not fit on the rest of
  // the row starts on the next one.
  void printText(std::string_view text, bool lineEnd);
  // A line end at once (a held-back wrap is dropped, not added).
  void lineEnd();
  // Advance to the next 14-column zone.
  void nextZone();
  // A run of spaces. Inside a channel statement exactly count spaces; otherwise
  // the run depends on the print position (it may start with code 13).
  std::string spaceRun(int count, bool channelStatement = false) const;

  // The text region that line ends scroll (end of program limits it to row 25);
  // fault 5 unless 1 <= top <= bottom <= 25. The print position is not moved.
  void setRegion(int top, int bottom);

  int row() const { return row_; }
  int column() const { return column_; }
  bool lineEndPending() const { return lineEndPending_; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  const Cell& cell(int row, int column) const;
  // The 80 codes of one row.
  std::string rowText(int row) const;
  std::uint32_t paletteColour(int index) const { return palette_[index & 15]; }

  Snapshot snapshot() const;
  void restore(const Snapshot& snapshot);

  // Called for code 7 (the bell pauses 250 ms); no-op by default.
  std::function<void(std::chrono::milliseconds)> onPause;

 private:
  void fillGrid(Cell blank);
  void store(unsigned char code);
  // Acts on a control code; false for a code that is stored as a character.
  bool actOnControl(unsigned char code);
  // Stores one character (a tab as spaces to the next stop); past column 80
  // wraps at once when wrapNow, or holds the wrap back. True when it wrapped.
  bool storeCharacter(unsigned char code, bool wrapNow);
  void scrollRegion();

  Grid cells_;
  std::array<std::uint32_t, 16> palette_;
  int foreground_ = 7;
  int background_ = 0;
  int row_ = 1;
  int column_ = 1;
  bool lineEndPending_ = false;
  int regionTop_ = kRegionTop;
  int regionBottom_ = kRegionBottom;
  bool cursorVisible_ = false;
};

}  // namespace bestiary
