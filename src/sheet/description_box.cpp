#include "sheet/description_box.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// The runs of spaces of a line, in order: where each starts and how wide it
// is. A line of 77 characters has at most 39.
struct SpaceRuns {
  std::array<std::size_t, kLineCapacity> start;
  std::array<std::size_t, kLineCapacity> width;
  std::size_t count = 0;
};

// Found eight characters at a time: a blank's byte is the one that XOR with
// blanks leaves zero, and each zero byte gets its high bit set in the mask.
SpaceRuns spaceRunsOf(std::string_view line) {
  SpaceRuns runs;
  std::size_t lastSpace = 0;
  const auto space = [&](std::size_t at) {
    if (runs.count > 0 && lastSpace + 1 == at) {
      ++runs.width[runs.count - 1];
    } else if (runs.count < runs.start.size()) {
      runs.start[runs.count] = at;
      runs.width[runs.count++] = 1;
    }
    lastSpace = at;
  };
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
  constexpr std::uint64_t kBlanks = 0x2020202020202020;
  std::size_t block = 0;
  for (; block + 8 <= line.size(); block += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, line.data() + block, 8);
    const std::uint64_t x = eight ^ kBlanks;
    for (std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7); zeros != 0; zeros &= zeros - 1) {
      space(block + static_cast<std::size_t>(std::countr_zero(zeros)) / 8);
    }
  }
  for (; block < line.size(); ++block) {
    if (line[block] == ' ') space(block);
  }
  return runs;
}

// Appends the line widened to 77 characters, the leftmost gaps first, pass
// after pass.
void appendJustified(std::string& out, std::string_view line) {
  std::size_t slack = kLineCapacity - std::min(line.size(), kLineCapacity);
  const SpaceRuns runs = spaceRunsOf(line);
  const std::size_t widened = line.size() + (runs.count > 0 ? slack : 0);
  std::array<std::size_t, kLineCapacity> gaps;
  std::copy_n(runs.width.begin(), runs.count, gaps.begin());
  // Each pass gives every space from the left one more after it while slack
  // lasts, and the spaces given count as spaces in the next pass: a run of n
  // spaces takes up to n more.
  while (slack > 0 && runs.count > 0) {
    for (std::size_t gap = 0; gap < runs.count && slack > 0; ++gap) {
      const std::size_t more = std::min(gaps[gap], slack);
      gaps[gap] += more;
      slack -= more;
    }
  }
  // Written in place: the words as they are, each run of spaces as wide as
  // its gap. A gap of up to eight is written as eight blanks, the rest of
  // which the next word covers, so the room has eight more.
  constexpr char kEightBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  const std::size_t start = out.size();
  out.resize(start + widened + sizeof kEightBlanks);
  char* next = out.data() + start;
  std::size_t at = 0;
  for (std::size_t gap = 0; gap < runs.count; ++gap) {
    const std::size_t word = runs.start[gap] - at;
    std::memcpy(next, line.data() + at, word);
    next += word;
    if (gaps[gap] <= sizeof kEightBlanks) {
      std::memcpy(next, kEightBlanks, sizeof kEightBlanks);
      next += gaps[gap];
    } else {
      next = std::fill_n(next, gaps[gap], ' ');
    }
    at = runs.start[gap] + runs.width[gap];
  }
  std::memcpy(next, line.data() + at, line.size() - at);
  out.resize(start + widened);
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
  static const auto rule = [](std::string_view left, std::string_view right) {
    std::string readable(left);
    for (int i = 0; i < 78; ++i) readable += "─";
    return LayoutText(readable.append(right));
  };
  static const LayoutText kTop = rule("┌", "┐");
  static const LayoutText kBottom = rule("└", "┘");

  out.print(kTop, true);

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

  out.print(kBottom, true);
}

}  // namespace bestiary
