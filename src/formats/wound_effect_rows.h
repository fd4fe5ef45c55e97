#pragma once

#include <array>
#include <string>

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

// One cell of those rows, appended: row 0 to 2, column 0 to 4. A sheet's
// grid is written cell by cell without a string for each.
void appendWoundEffectCell(std::string& out, const SheetWoundEffects& effects, std::size_t row, std::size_t column);

// The same rows for creatures of one kind whose numbers differ: the damage
// column names the row, and the speeds are left to each creature's line.
std::array<WoundEffectRow, 3> woundEffectTexts();

}  // namespace bestiary
