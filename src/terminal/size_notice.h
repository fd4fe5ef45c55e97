#pragma once

#include <string>
#include <vector>

namespace bestiary {

// A line of text at a 0-based terminal position.
struct PlacedText {
  int row = 0;
  int column = 0;
  std::string text;
  bool operator==(const PlacedText&) const = default;
};

// Whether the 80 x 25 grid fits a terminal of this size.
bool gridFits(int terminalRows, int terminalColumns);

// The notice shown instead of the grid on a terminal too small for it,
// centred and cut to the terminal's width.
std::vector<PlacedText> sizeNotice(int terminalRows, int terminalColumns);

}  // namespace bestiary
