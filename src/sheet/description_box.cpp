#include "sheet/description_box.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/fault.h"

namespace bestiary {

namespace {

constexpr std::size_t kLineCapacity = 77;  // 76 characters and the space broken at
constexpr std::size_t kTextWidth = 76;
constexpr std::size_t kMaxLines = 200;

// Calls lineDone(line, last) for each line of at most 77 characters, each
// ending at its last space.
template <typename LineDone>
void forEachBrokenLine(std::string_view text, LineDone lineDone) {
  std::string_view rest = text;
  std::size_t count = 0;
  while (rest.size() > kLineCapacity) {
    std::size_t length = kLineCapacity;
    while (length > 1 && rest[length - 1] != ' ') --length;
    // Without any space to break at, the line is cut at the box's width so the
    // text still fits inside the frame.
    if (rest[length - 1] != ' ') length = kTextWidth;
    lineDone(rest.substr(0, length), false);
    rest.remove_prefix(length);
    if (++count >= kMaxLines) throw Fault(fault::kSubscriptOutOfRange);
  }
  lineDone(rest, true);
}

// Appends the line widened to 77 characters: pass after pass, each space
// from the left gets one more until the slack is used up, so every space
// gets the same share and the leftmost ones one more.
void appendJustified(std::string& out, std::string_view line) {
  const std::size_t slack = kLineCapacity - std::min(line.size(), kLineCapacity);
  const auto spaceCount = static_cast<std::size_t>(std::count(line.begin(), line.end(), ' '));
  // A line cut without a space has nothing to widen.
  if (slack == 0 || spaceCount == 0) {
    out += line;
    return;
  }
  const std::size_t share = slack / spaceCount;
  std::size_t withOneMore = slack % spaceCount;
  // Each word with the space after it and that space's widening.
  for (std::size_t start = 0; start < line.size();) {
    const std::size_t space = line.find(' ', start);
    if (space == std::string_view::npos) {
      out += line.substr(start);
      break;
    }
    out += line.substr(start, space - start);
    out.append(1 + share + (withOneMore > 0 ? 1 : 0), ' ');
    if (withOneMore > 0) --withOneMore;
    start = space + 1;
  }
}

}  // namespace

std::vector<std::string> justifiedLines(std::string_view text) {
  std::vector<std::string> lines;
  forEachBrokenLine(text, [&lines](std::string_view line, bool last) {
    lines.emplace_back();
    if (last) {
      lines.back() = line;
    } else {
      appendJustified(lines.back(), line);
    }
  });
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

  // A text too long for the box faults before any of its lines is printed.
  forEachBrokenLine(text, [](std::string_view, bool) {});
  forEachBrokenLine(text, [&out](std::string_view line, bool last) {
    std::string& row = out.pieceBuffer();
    row += kLeft;
    if (last) {
      row += line;
      if (line.size() < kTextWidth) row.append(kTextWidth - line.size(), ' ');
    } else {
      appendJustified(row, line);
      if (row.size() > kLeft.size() && row.back() == ' ') row.pop_back();
    }
    row += kRight;
    out.print(row, true);
  });

  out.print(kBottomLeft, false);
  out.print(kBorder, false);
  out.print(kBottomRight, true);
}

}  // namespace bestiary
