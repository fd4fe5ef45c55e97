#include "sheet/description_box.h"

#include <algorithm>
#include <array>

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

// Appends the line widened to 77 characters, the leftmost gaps first, pass
// after pass.
void appendJustified(std::string& out, std::string_view line) {
  std::size_t slack = kLineCapacity - std::min(line.size(), kLineCapacity);
  // The runs of spaces in order: a line of 77 characters has at most 39.
  std::array<std::size_t, kLineCapacity> gaps;
  std::size_t gapCount = 0;
  for (std::size_t at = 0; at < line.size() && gapCount < gaps.size(); ++at) {
    if (line[at] != ' ') continue;
    if (at == 0 || line[at - 1] != ' ') gaps[gapCount++] = 0;
    ++gaps[gapCount - 1];
  }
  // Each pass gives every space from the left one more after it while slack
  // lasts, and the spaces given count as spaces in the next pass: a run of n
  // spaces takes up to n more.
  const std::size_t widened = line.size() + (gapCount > 0 ? slack : 0);
  while (slack > 0 && gapCount > 0) {
    for (std::size_t gap = 0; gap < gapCount && slack > 0; ++gap) {
      const std::size_t more = std::min(gaps[gap], slack);
      gaps[gap] += more;
      slack -= more;
    }
  }
  // Written in place: the words as they are, each run of spaces as wide as its gap.
  const std::size_t start = out.size();
  out.resize(start + widened);
  char* next = out.data() + start;
  std::size_t gap = 0;
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] != ' ') {
      *next++ = line[at++];
      continue;
    }
    next = std::fill_n(next, gaps[gap++], ' ');
    while (at < line.size() && line[at] == ' ') ++at;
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

  out.printCp437(kTopLeft, false);
  out.printCp437(kBorder, false);
  out.printCp437(kTopRight, true);

  // A text too long for the box faults before any of its lines is printed.
  forEachBrokenLine(text, [](std::string_view, bool) {});
  forEachBrokenLine(text, [&out](std::string_view line, bool last) {
    std::string& row = out.cp437Piece();
    row += kLeft;
    if (last) {
      row += line;
      if (line.size() < kTextWidth) row.append(kTextWidth - line.size(), ' ');
    } else {
      appendJustified(row, line);
      if (row.size() > kLeft.size() && row.back() == ' ') row.pop_back();
    }
    row += kRight;
    out.printCp437(row, true);
  });

  out.printCp437(kBottomLeft, false);
  out.printCp437(kBorder, false);
  out.printCp437(kBottomRight, true);
}

}  // namespace bestiary
