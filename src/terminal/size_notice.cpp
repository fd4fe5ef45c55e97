#include "terminal/size_notice.h"

#include <algorithm>

#include "console/text_screen.h"

namespace bestiary {

bool gridFits(int terminalRows, int terminalColumns) {
  return terminalRows >= TextScreen::kRows && terminalColumns >= TextScreen::kColumns;
}

std::vector<PlacedText> sizeNotice(int terminalRows, int terminalColumns) {
  static const std::vector<std::string> kLines = {"The terminal is too small.",
                                                  "Please make it at least 80x25."};
  std::vector<PlacedText> placed;
  if (terminalRows <= 0 || terminalColumns <= 0) return placed;
  const int shown = std::min(static_cast<int>(kLines.size()), terminalRows);
  const int top = (terminalRows - shown) / 2;
  for (int index = 0; index < shown; ++index) {
    std::string text = kLines[index].substr(0, static_cast<std::size_t>(terminalColumns));
    const int column = (terminalColumns - static_cast<int>(text.size())) / 2;
    placed.push_back({top + index, column, std::move(text)});
  }
  return placed;
}

}  // namespace bestiary
