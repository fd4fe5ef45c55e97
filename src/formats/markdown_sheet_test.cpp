/*
 * Checks the sheet writer's Markdown by reading its tables back. linesOf(), tableCells() and
 * checkedTables() form a small parser that checks the shape of each table it meets and returns the
 * cells as table, row and column, blanks included. The tests then look up cells by position, where
 * row 0 is the header, row 1 the delimiter and row 2 the first body row. Encounter tables go
 * through the same parser, and the escaping functions are also tested directly.
 */
#include "formats/markdown_sheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formats/encounter_table.h"
#include "formats/test_sample_sheet.h"
#include "formats/test_sheet_tables.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

using testing::sampleSheet;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line breaks and gives no extra line for a break at the very end, while empty
  // lines in between are kept; checkedTables() needs those to see where a table ends.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells of a table row, split at the pipes no backslash escapes.
std::vector<std::string> tableCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    // The backslash stays in the cell with the character it escapes, so expected values are
    // written in their escaped form. A backslash at the end of the row has no partner and is kept
    // as an ordinary character.
    if (row[i] == '\\' && i + 1 < row.size()) {
      cell += row.substr(i, 2);
      ++i;
    } else if (row[i] == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  // Text left over means that the row does not end with a pipe. The marker makes such a cell
  // differ from the expected one.
  if (!cell.empty()) cells.push_back("<after the last pipe>" + cell);
  return cells;
}

bool isDelimiterCell(const std::string& cell) {
  std::string core = cell;
  // " ---: " is trimmed to "---:", loses its colon and passes as "---". A blank cell or a lone ":"
  // ends up empty and is refused, since at least one dash is needed.
  core.erase(0, core.find_first_not_of(' '));
  core.erase(core.find_last_not_of(' ') + 1);
  if (!core.empty() && core.front() == ':') core.erase(0, 1);
  if (!core.empty() && core.back() == ':') core.pop_back();
  return !core.empty() && core.find_first_not_of('-') == std::string::npos;
}

// Every table is a header row, a delimiter row of as many cells and body rows
// of as many cells, with an empty line before and after it (GFM).
std::vector<std::vector<std::vector<std::string>>> checkedTables(const std::string& markdown) {
  const std::vector<std::string> lines = linesOf(markdown);
  std::vector<std::vector<std::vector<std::string>>> tables;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i][0] != '|') continue;
    EXPECT_TRUE(i == 0 || lines[i - 1].empty()) << "no empty line before the table at line " << i + 1;
    std::vector<std::vector<std::string>> table;
    // Moves the outer loop's i on to the first line after the table, which the next check expects
    // to be empty. The outer ++i then skips that line.
    for (; i < lines.size() && !lines[i].empty() && lines[i][0] == '|'; ++i) table.push_back(tableCells(lines[i]));
    EXPECT_TRUE(i == lines.size() || lines[i].empty()) << "no empty line after the table at line " << i;
    EXPECT_GE(table.size(), 3u) << "a table without a body row ends at line " << i;
    // EXPECT_GE above records a failure but does not stop, so a table of one line has to be passed
    // over here before table[1] is read.
    if (table.size() < 2) continue;
    for (const std::string& cell : table[1]) EXPECT_TRUE(isDelimiterCell(cell)) << "delimiter cell '" << cell << "'";
    for (const auto& row : table) EXPECT_EQ(row.size(), table[0].size()) << "a row of " << row.size() << " cells";
    tables.push_back(table);
  }
  return tables;
}

// Gives the opener that testing::streamed() takes. The seed is captured by value because the
// lambda outlives this call.
auto markdownWithSeed(std::optional<int> seed) {
  return [seed](ByteSink sink) { return openMarkdownStream(std::move(sink), StreamOptions{seed}); };
}

std::size_t boxesIn(const std::string& text) {
  std::size_t boxes = 0;
  // Going on one byte later cannot count a box twice, since the bytes inside a UTF-8 character
  // never look like the start of one.
  for (auto at = text.find("\u2610"); at != std::string::npos; at = text.find("\u2610", at + 1)) ++boxes;
  return boxes;
}

TEST(MarkdownSheet, TablesAreValidAndHoldTheSheet) {
  Sheet sheet = sampleSheet();
  sheet.hitLocations[0].penalty.value = -3;
  const std::string markdown = testing::streamed(markdownWithSeed(42), {sheet});
  EXPECT_EQ(linesOf(markdown).at(0), "# Grey \\<Wolf\\> \\| Pack & \xc3\xbc" "ber - 89A300");
  const auto tables = checkedTables(markdown);
  ASSERT_EQ(tables.size(), 6u);  // attributes, armour row, hit locations, wounds, effects, attacks
  EXPECT_EQ(tables[0].size(), 3u);
  EXPECT_EQ(tables[0][0].size(), 8u);  // each attribute and its modifier
  EXPECT_EQ(tables[1][2][3], " C,1 6+ ");
  EXPECT_EQ(tables[2].size(), 2u + 10u);
  EXPECT_EQ(tables[2][2][0], " 3,4 ");
  EXPECT_EQ(tables[2][2][2], " - 3 ");  // signed as the sheet prints it
  ASSERT_EQ(tables[3].size(), 2u + 4u);
  // Body rows start at index 2, so wound i is in row 2 + i. The boxes are compared with
  // marks.shown, the printed number, from which the writer also takes them.
  for (std::size_t i = 0; i < sheet.wounds.size(); ++i) {
    EXPECT_EQ(boxesIn(tables[3][2 + i][2]), static_cast<std::size_t>(sheet.wounds[i].marks.shown)) << i;
  }
  EXPECT_EQ(tables[4][0][1], " 1 = Head ");
  EXPECT_EQ(tables[4][0][4], " 6 = Legs ");
  EXPECT_EQ(tables[4][2][2], " DM-1 on all actions involving arms ");
  EXPECT_NE(markdown.find("Habitat 5 Grassland, Savanna, animal 2 \u00b7 seed 42 \u00b7 `bestiary encounter 5 --count 2 --seed 42`"),
            std::string::npos);
  const auto& attacks = tables[5];
  ASSERT_EQ(attacks.size(), 3u);
  EXPECT_EQ(attacks[0][0], " 2D6 ");
  EXPECT_EQ(attacks[2][0], " Teeth ");
  EXPECT_EQ(attacks[2][11], " 18 ");
  EXPECT_NE(markdown.find("Tracking\\_4 \\[night\\] \\`sight\\`"), std::string::npos);
  EXPECT_NE(markdown.find("the alpha \\<leads\\> & the rest follow."), std::string::npos);
}

// Every cell of every table reads what the sheet value holds in its place:
// the sample's awkward texts, every built-in creature and many animals.
TEST(MarkdownSheet, EveryTableCellIsTheSheetValue) {
  std::vector<Sheet> sheets = testing::sheetsToCompare();
  // Adds pipes to the name, the attack label and the range, so that the comparison also covers
  // texts that would split a cell if they were not escaped.
  Sheet piped = sampleSheet("A|B");
  piped.attackLabel = "Claw|Bite";
  piped.range = "C|1";
  sheets.push_back(piped);
  for (const Sheet& sheet : sheets) {
    // The seed shows up in the footer and not in a table, so its value does not matter to the
    // comparison.
    const std::string markdown = testing::streamed(markdownWithSeed(3), {sheet});
    EXPECT_EQ(testing::firstDifference(testing::markdownTables(markdown),
                                       testing::expectedPlaySheetTables(sheet, testing::PlaySheetStyle::markdown)),
              "")
        << utf8Of(sheet.name);
  }
}

TEST(MarkdownSheet, AMarkupCharacterInACellCannotSplitIt) {
  Sheet sheet = sampleSheet("A|B");
  sheet.attackLabel = "Claw|Bite";
  sheet.range = "C|1";
  // A location's text is read as code page 437: escaped and converted alike.
  sheet.hitLocations[1].location = "Fore|leg \x81";
  // Plain ASCII with markup, which is escaped without conversion; the location before it holds a
  // byte above 127 and takes the converting way. Together they cover both escaping branches for
  // hit locations.
  sheet.hitLocations[2].location = "Neck_(top)";
  // The first sheet's tables come first, so tables[2] is its hit locations, and hitLocations[1] is
  // row 3 after header and delimiter. An unescaped pipe would also fail the cell count in
  // checkedTables().
  const auto tables = checkedTables(testing::streamed(markdownWithSeed(std::nullopt), {sheet, sampleSheet("Second")}));
  ASSERT_GE(tables.size(), 3u);
  EXPECT_EQ(tables[2][3][1], " Fore\\|leg \xc3\xbc ");
  EXPECT_EQ(tables[2][4][1], " Neck\\_(top) ");
}

TEST(MarkdownEncounterTable, ElevenValidRows) {
  EncounterTable table;
  table.habitatNumber = 12;
  table.habitat = "Shoreline, Coast";
  // Rolls 2 to 12 give eleven rows. With header and delimiter at 0 and 1, each roll stands in the
  // table row of the same index, which the last two checks use.
  for (int roll = 2; roll <= 12; ++roll) {
    EncounterTableRow row;
    row.roll = roll;
    row.social = "small group 3";
    row.subtype = "Grazer";
    row.movement = roll % 2 ? "walker" : "F-6";
    // The pipe has to come out escaped, or the row would have one cell more than the header.
    row.weapon = "horns|tail";
    row.behaviourCode = "H";
    table.rows.push_back(row);
  }
  const auto tables = checkedTables(encounterTableMarkdown(table));
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables[0].size(), 2u + 11u);
  EXPECT_EQ(tables[0][2][0], " 2 ");
  EXPECT_EQ(tables[0][12][0], " 12 ");
}

// Escapes at either end and side by side, with code page 437 letters in the
// runs between them converted whole.
TEST(MarkdownText, EscapesMarkupAndConvertsTheRunsBetween) {
  struct Case {
    std::string cp437;
    std::string markdown;
  };
  // Round brackets stay as they are, since escaping the square ones already keeps "[x](y)" from
  // being a link. "\x81" is split from "ber" because b and e are hex digits and would join the
  // escape.
  for (const Case& c : {Case{"", ""}, Case{"|", "\\|"}, Case{"a||b", "a\\|\\|b"}, Case{"\x81" "ber*", "\xc3\xbc" "ber\\*"},
                        Case{"[x](y) #1 ~ _!", "\\[x\\](y) \\#1 \\~ \\_\\!"}, Case{"\x81|\x81", "\xc3\xbc\\|\xc3\xbc"}}) {
    EXPECT_EQ(markdownText(c.cp437), c.markdown) << c.markdown;
    // The same text converted beforehand must give the same result, which ties the code page 437
    // way and the UTF-8 way together.
    EXPECT_EQ(markdownEscaped(utf8Of(c.cp437)), c.markdown) << c.markdown;
  }
}

}  // namespace
}  // namespace bestiary
