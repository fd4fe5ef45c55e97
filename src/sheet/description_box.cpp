#include "sheet/description_box.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/fault.h"

namespace bestiary {

namespace {

constexpr std::size_t kLineCapacity = 77;  // 76 characters and the space broken at
constexpr std::size_t kTextWidth = 76;
constexpr std::size_t kMaxLines = 200;

// Splits off lines of at most 77 characters, each ending at its last space.
std::vector<std::string> brokenLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (rest.size() > kLineCapacity) {
    std::size_t length = kLineCapacity;
    while (length > 1 && rest[length - 1] != ' ') --length;
    // Without any space to break at, the line is cut at the box's width so the
    // text still fits inside the frame.
    if (rest[length - 1] != ' ') length = kTextWidth;
    lines.emplace_back(rest.substr(0, length));
    rest.remove_prefix(length);
    if (lines.size() >= kMaxLines) throw Fault(fault::kSubscriptOutOfRange);
  }
  lines.emplace_back(rest);
  return lines;
}

// Widens the leftmost gaps first, pass after pass, until the line is 77 long.
void justify(std::string& line) {
  auto slack = kLineCapacity - std::min(line.size(), kLineCapacity);
  while (slack > 0) {
    bool widened = false;
    for (std::size_t i = 0; i < line.size() && slack > 0; ++i) {
      if (line[i] != ' ') continue;
      line.insert(i + 1, 1, ' ');
      ++i;
      --slack;
      widened = true;
    }
    if (!widened) return;  // a line cut without a space has nothing to widen
  }
}

}  // namespace

std::vector<std::string> justifiedLines(std::string_view text) {
  std::vector<std::string> lines = brokenLines(text);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) justify(lines[i]);
  return lines;
}

void printDescriptionBox(SheetPrinter& out, std::string_view text) {
  static const std::string kLeft = cp437("│ ");
  static const std::string kRight = cp437(" │");
  static const std::string kTopLeft = cp437("┌");
  static const std::string kTopRight = cp437("┐");
  static const std::string kBottomLeft = cp437("└");
  static const std::string kBottomRight = cp437("┘");
  static const std::string kBorder(78, cp437("─")[0]);

  out.print(kTopLeft, false);
  out.print(kBorder, false);
  out.print(kTopRight, true);

  const std::vector<std::string> lines = justifiedLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    const bool last = i + 1 == lines.size();
    if (!last && !line.empty() && line.back() == ' ') line.pop_back();
    if (last && line.size() < kTextWidth) {
      line.append(kTextWidth - line.size(), ' ');
    }
    out.print(kLeft + line + kRight, true);
  }

  out.print(kBottomLeft, false);
  out.print(kBorder, false);
  out.print(kBottomRight, true);
}

}  // namespace bestiary
