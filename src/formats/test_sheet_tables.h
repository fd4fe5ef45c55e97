#pragma once

// Test support: the tables of a play sheet as the sheet value says they
// must read, and the tables an HTML or Markdown document really holds, as
// plain UTF-8 cell texts, to compare cell by cell.

#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace bestiary::testing {

using TableRow = std::vector<std::string>;
using Table = std::vector<TableRow>;

// Wound rows: their boxes as HTML spaces them ("☐ ☐ ☐") or as Markdown packs
// them ("☐☐☐"); Markdown also heads the wound table with a row of names.
enum class PlaySheetStyle { html, markdown };

// The six tables of one sheet, worked out from its fields alone: attributes,
// armour and move, hit locations, wounds, wound effects, attacks.
std::vector<Table> expectedPlaySheetTables(const Sheet& sheet, PlaySheetStyle style);

// Sheets whose tables are worth reading: the sample with its awkward texts,
// every creature of the built-in sets and a run of animals of every habitat.
std::vector<Sheet> sheetsToCompare();

// Every <table> of an HTML document in order, rows of <th> and <td> cells,
// each cell's text with its tags dropped and its entities decoded.
std::vector<Table> htmlTables(const std::string& html);

// Every table of a Markdown document in order, without the delimiter row,
// each cell trimmed and its backslash escapes undone.
std::vector<Table> markdownTables(const std::string& markdown);

// The first difference of two lists of tables, named by table, row and
// column ("table 3 row 2 column 4: \"- 2\" where the sheet has \"27\""),
// or empty where they are equal.
std::string firstDifference(const std::vector<Table>& actual, const std::vector<Table>& expected);

}  // namespace bestiary::testing
