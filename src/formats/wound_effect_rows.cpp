/*
 * Keeps the wound-effect grid as one table of texts with gaps for numbers, and serves it in two
 * ways. A sheet's cells can be filled one at a time as plain text, or the whole grid can be cut
 * once into runs of markup between which a document puts each sheet's numbers. Both rely on the
 * numbers being listed in the order in which the cells show them, row by row.
 */
#include "formats/wound_effect_rows.h"

#include "formats/plain_number.h"

namespace bestiary {

namespace {

// A cell's texts around the numbers it shows, none, one or two: before the
// first, between the two and after the last.
struct CellText {
  std::string_view before;
  int numbers = 0;
  std::string_view between;
  std::string_view after;
};

constexpr CellText words(std::string_view text) { return {text, 0, {}, {}}; }
constexpr CellText aroundOne(std::string_view before, std::string_view after) { return {before, 1, {}, after}; }

// The number counts here add up to kWoundEffectNumbers: three in the first row, one in the second,
// two in the third. Adding or moving a number means changing that constant and the order in
// woundEffectNumbers too.
constexpr CellText kCells[3][5] = {
    {aroundOne(">", " major"), words("DM-1 on all checks"), words("DM-1 on all actions involving arms"),
     aroundOne("DM-1 on all phys. checks, speed ", " m"), aroundOne("DM-1 on all move checks, speed ", " m")},
    {aroundOne(">", " severe"), words("DM-2 on all checks"), words("DM-2 on all actions involving arms"),
     words("DM-2 on all phys. checks, crawling only"), words("Leg disabled, no movement")},
    {{">", 2, " to ", ""}, words("Unconscious"), words("Arm crippled, no action"), words("Crippled! Incapacitated!"),
     words("Leg crippled, no movement")}};

// The grid's texts around the numbers a creature gives them.
std::array<WoundEffectRow, 3> rowsWith(const std::string& major, const std::string& torsoSpeed,
                                       const std::string& legsSpeed, const std::string& severe,
                                       const std::string& crippled) {
  // These texts stand apart from kCells, so new wording has to be entered in both. The speeds come
  // without " m" here, as words may take their place.
  return {{{major, "DM-1 on all checks", "DM-1 on all actions involving arms",
            "DM-1 on all phys. checks, speed " + torsoSpeed, "DM-1 on all move checks, speed " + legsSpeed},
           {severe, "DM-2 on all checks", "DM-2 on all actions involving arms",
            "DM-2 on all phys. checks, crawling only", "Leg disabled, no movement"},
           {crippled, "Unconscious", "Arm crippled, no action", "Crippled! Incapacitated!",
            "Leg crippled, no movement"}}};
}

// How many numbers the cells before this one show.
std::size_t numbersBefore(std::size_t row, std::size_t column) {
  // Cells are counted through row by row: for row 1, column 0 the five cells before it hold 1 + 0
  // + 0 + 1 + 1 = 3 numbers, so its own is at index 3, severeAbove.
  std::size_t count = 0;
  for (std::size_t i = 0; i < row * 5 + column; ++i) count += static_cast<std::size_t>(kCells[i / 5][i % 5].numbers);
  return count;
}

}  // namespace

// The pointers lead into the effects passed in, which must outlive their use.
std::array<const SheetNumber*, kWoundEffectNumbers> woundEffectNumbers(const SheetWoundEffects& e) {
  return {&e.majorAbove, &e.majorTorsoSpeed, &e.majorLegsSpeed, &e.severeAbove, &e.crippledAbove, &e.crippledTo};
}

std::array<WoundEffectRow, 3> woundEffectRows(const SheetWoundEffects& e) {
  std::array<WoundEffectRow, 3> rows;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) appendWoundEffectCell(rows[row][column], e, row, column);
  }
  return rows;
}

void appendWoundEffectCell(std::string& out, const SheetWoundEffects& e, std::size_t row, std::size_t column) {
  const CellText& cell = kCells[row][column];
  const auto numbers = woundEffectNumbers(e);
  const std::size_t first = numbersBefore(row, column);
  out += cell.before;
  for (int i = 0; i < cell.numbers; ++i) {
    if (i > 0) out += cell.between;
    appendPrintedNumber(out, *numbers[first + static_cast<std::size_t>(i)], SheetField::woundEffect);
  }
  out += cell.after;
}

WoundEffectRuns woundEffectRuns(const WoundEffectMarkup& markup) {
  WoundEffectRuns runs;
  std::size_t run = 0;
  for (const auto& row : kCells) {
    runs[run] += markup.rowOpen;
    for (const CellText& cell : row) {
      runs[run] += markup.cellOpen;
      markup.appendEscaped(runs[run], cell.before);
      for (int i = 0; i < cell.numbers; ++i) {
        if (i > 0) markup.appendEscaped(runs[run], cell.between);
        // Text after a number belongs to the next run: the first run ends with the escaped ">",
        // the second starts with " major". Six numbers lead to index 6, the last of the seven
        // runs.
        ++run;  // a number stands here
      }
      markup.appendEscaped(runs[run], cell.after);
      runs[run] += markup.cellClose;
    }
    runs[run] += markup.rowClose;
  }
  return runs;
}

std::array<WoundEffectRow, 3> woundEffectTexts() {
  return rowsWith("major", "as listed", "as listed", "severe", "crippled");
}

}  // namespace bestiary
