#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace bestiary {

// The wound-effect grid as the play sheets show it: the damage column, then
// what a wound does to each location a 1D6 picks.
inline constexpr std::array<const char*, 5> kWoundEffectHeadings = {"Damage", "1 = Head", "2 = Arms", "3-5 = Torso",
                                                                     "6 = Legs"};

using WoundEffectRow = std::array<std::string, 5>;

// The major, severe and crippling rows, with the sheet's thresholds and
// speeds as it prints them (plain text, not escaped).
std::array<WoundEffectRow, 3> woundEffectRows(const SheetWoundEffects& effects);

// One cell of those rows, appended: row 0 to 2, column 0 to 4.
void appendWoundEffectCell(std::string& out, const SheetWoundEffects& effects, std::size_t row, std::size_t column);

// The same rows for creatures of one kind whose numbers differ: the damage
// column names the row, and the speeds are left to each creature's line.
std::array<WoundEffectRow, 3> woundEffectTexts();

// The grid's numbers in the order its cells show them, row by row: every
// number of the effects, each once.
inline constexpr std::size_t kWoundEffectNumbers = 6;
std::array<const SheetNumber*, kWoundEffectNumbers> woundEffectNumbers(const SheetWoundEffects& effects);

// How a document wraps the grid's rows and cells and escapes its texts.
struct WoundEffectMarkup {
  std::string_view rowOpen;
  std::string_view cellOpen;
  std::string_view cellClose;
  std::string_view rowClose;
  void (*appendEscaped)(std::string& out, std::string_view text);
};

// The grid's rows in a document, as the runs of its markup and escaped texts
// around its numbers: made once by each document, a sheet's grid is then
// the runs with its numbers between them.
using WoundEffectRuns = std::array<std::string, kWoundEffectNumbers + 1>;
WoundEffectRuns woundEffectRuns(const WoundEffectMarkup& markup);

}  // namespace bestiary
