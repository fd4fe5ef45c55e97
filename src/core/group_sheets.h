#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace bestiary {

// The most individuals one group document holds.
inline constexpr int kLargestGroup = 50;

// The individuals of a group of one creature: individual i is the sheet
// after i-1 presses of SPACE from the same start, so that each can be rolled
// alone with --rerolls i-1. sheetAfter(n) gives the sheet after n presses
// from a fresh copy of the start's dice, nothing when SPACE cannot roll the
// creature again; such a creature's group is copies of the sheets it has.
// The size of an animal's group when none is asked for: its number met, at
// most the largest group (a note then says so); nothing for a creature that
// is not an animal.
std::optional<int> groupSizeOfNumberMet(const Sheet& first, std::string& note);

std::vector<Sheet> groupSheets(int size, const std::function<std::optional<Sheet>(int rerolls)>& sheetAfter);

}  // namespace bestiary
