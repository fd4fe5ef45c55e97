/*
 * Lays out the fault box as plain rows of text and works out how a key changes the choice, without
 * drawing anything. layoutFaultBox() first fixes the inner width from the longest text, then wraps
 * and pads the texts to it, so the button columns can be used directly as positions in the button
 * row. reactToKey() keeps no state: the caller holds the choice and passes it back in.
 */
#include "terminal/fault_box.h"

#include <algorithm>

namespace bestiary {

namespace {

constexpr int kMinimumInnerWidth = 36;
constexpr int kMaximumInnerWidth = 76;
constexpr int kMargin = 2;
constexpr std::string_view kQuestion = "Continue?";
constexpr int kButtonGap = 4;

// Splits a text into pieces of at most `width` characters, at blanks where
// possible.
std::vector<std::string> wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> pieces;
  while (text.size() > width) {
    // The search includes index `width` itself, so a blank right behind a full piece counts: "abc
    // def" at width 3 gives "abc" and "def".
    std::size_t cut = text.rfind(' ', width);
    // A word longer than the width is cut hard; a blank at index 0 would only yield an empty
    // piece.
    if (cut == std::string_view::npos || cut == 0) cut = width;
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  // An empty text still gives one empty piece, and so one blank row in the box.
  if (!text.empty() || pieces.empty()) pieces.emplace_back(text);
  return pieces;
}

// The text has to fit between `column` and the end of the row, or replace() makes the row longer
// than `width`.
std::string padded(std::string_view text, int column, int width) {
  std::string row(static_cast<std::size_t>(width), ' ');
  row.replace(static_cast<std::size_t>(column), text.size(), text);
  return row;
}

}  // namespace

FaultBoxLayout layoutFaultBox(int faultNumber, std::string_view faultText, std::string_view step) {
  FaultBoxLayout layout;
  layout.title = "Unhandled Error #" + std::to_string(faultNumber);

  // The 2 is for the blank on each side of the title in the border.
  const auto longest = static_cast<int>(std::max({step.size(), faultText.size(), layout.title.size() + 2}));
  layout.innerWidth = std::clamp(longest + 2 * kMargin, kMinimumInnerWidth, kMaximumInnerWidth);
  const auto textWidth = static_cast<std::size_t>(layout.innerWidth - 2 * kMargin);

  auto& rows = layout.rows;
  const std::string blank(static_cast<std::size_t>(layout.innerWidth), ' ');
  rows.push_back(blank);
  for (const std::string& piece : wrap(step, textWidth)) rows.push_back(padded(piece, kMargin, layout.innerWidth));
  for (const std::string& piece : wrap(faultText, textWidth)) {
    rows.push_back(padded(piece, kMargin, layout.innerWidth));
  }
  rows.push_back(blank);
  rows.push_back(padded(kQuestion, kMargin, layout.innerWidth));
  rows.push_back(blank);

  // The buttons take 7 + 6 + 4 = 17 columns: at an inner width of 36, Yes starts at (36 - 17) / 2
  // = 9 and No at 9 + 7 + 4 = 20.
  const int buttonsWidth =
      static_cast<int>(FaultBoxLayout::kYesButton.size() + FaultBoxLayout::kNoButton.size()) + kButtonGap;
  layout.yesColumn = (layout.innerWidth - buttonsWidth) / 2;
  layout.noColumn = layout.yesColumn + static_cast<int>(FaultBoxLayout::kYesButton.size()) + kButtonGap;
  std::string buttons = blank;
  buttons.replace(static_cast<std::size_t>(layout.yesColumn), FaultBoxLayout::kYesButton.size(),
                  FaultBoxLayout::kYesButton);
  buttons.replace(static_cast<std::size_t>(layout.noColumn), FaultBoxLayout::kNoButton.size(),
                  FaultBoxLayout::kNoButton);
  // Read before the push, so the size is the index the button row is about to get.
  layout.buttonRow = static_cast<int>(rows.size());
  rows.push_back(buttons);
  rows.push_back(blank);
  return layout;
}

FaultBoxChoice reactToKey(FaultBoxChoice choice, Key key) {
  // Further keys cannot overturn an answer already given.
  if (choice.decided) return choice;
  if (key.code == 0) {
    switch (key.scan) {
      case scan::kLeft:
      case scan::kRight:
      case scan::kUp:
      case scan::kDown:
      case 15:  // Shift-Tab
        // With two buttons, each direction leads to the other one.
        choice.yesSelected = !choice.yesSelected;
        break;
      default:
        break;
    }
    return choice;
  }
  switch (key.code) {
    case 'Y':
    case 'y':
      return {true, true};
    case 'N':
    case 'n':
      return {false, true};
    case '\t':
      choice.yesSelected = !choice.yesSelected;
      return choice;
    case 13:
    case ' ':
      choice.decided = true;
      return choice;
    default:
      return choice;
  }
}

}  // namespace bestiary
