#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/creature_loader.h"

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
// with another maximum, a race row's kilograms. items: one record's 25 items;
// good: whether each cell is good (empty: all are), a check that reads a bad
// one being left out, so that a bad cell gives its own problem alone.
std::vector<ColumnProblem> checkRecord(const std::vector<std::string>& items, std::size_t first,
                                       const std::vector<bool>& good = {});

// Whether checkLoaded can judge a record with these good cells (one flag per
// column): every cell its values come from is good.
bool loadedCheckable(const std::vector<bool>& good);

// The record as the loader converts it, against the sheet: every number its
// templates print must fit its field, at either end of the rolls, and every
// text its cell or line. A value the rules would carry beyond their steps is
// named on the column that brings it back, with that column's highest value
// for the rest of the row. items: one record's 25 items, each cell good and
// checkRecord content.
std::vector<ColumnProblem> checkLoaded(const std::vector<std::string>& items);

// One cell of a row on the sheet's scale (column: its position in
// kSheetColumns): fills item, texts in code page 437 and numbers as written,
// or returns what is wrong, with the range on the sheet's scale.
std::optional<std::string> checkSheetCell(int column, std::string_view utf8, std::string& item);

// The creature a sheet-scale row gives. items: one row's cells by sheet-scale
// column, each good; an empty attack is the one named after the damage type.
SheetScaleCreature sheetScaleCreatureOf(const std::vector<std::string>& items);

// What no single cell of a sheet-scale row shows: a low end above its high
// end, the reach with its to-hit number too long, damage beyond the attack
// table at the highest roll. Columns are positions in kSheetColumns.
std::vector<ColumnProblem> checkSheetScaleRow(const std::vector<std::string>& items);

// A title (UTF-8) as the menu and the index show it: fills title, or returns
// what is wrong.
std::optional<std::string> checkTitle(std::string_view utf8, std::string& title);

}  // namespace bestiary
