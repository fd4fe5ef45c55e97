#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/creature_record.h"

namespace bestiary {

// A problem of one column of one record.
struct ColumnProblem {
  int column;  // position in the record, 0-24
  std::string message;
};

// One cell of a record as the loader will read it: a text in code page 437,
// or a number as written. Fills item, or returns what is wrong.
std::optional<std::string> checkCell(int column, std::string_view utf8, std::string& item);

// What no single cell shows: a low end above its high end, a weight of 0
// with another maximum, a race row's kilograms. items: one record's 25 items,
// each cell already good.
std::vector<ColumnProblem> checkRecord(const std::vector<std::string>& items, std::size_t first);

// The creature as the loader made it, against the sheet: every number its
// templates print must fit its field, at either end of the rolls, and every
// text its cell or line.
std::vector<ColumnProblem> checkLoaded(const CreatureRecord& creature);

// A title (UTF-8) as the menu and the index show it: fills title, or returns
// what is wrong.
std::optional<std::string> checkTitle(std::string_view utf8, std::string& title);

}  // namespace bestiary
