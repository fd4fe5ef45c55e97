#include "formats/markdown_sheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formats/encounter_table.h"
#include "formats/test_sample_sheet.h"

namespace bestiary {
namespace {

using testing::sampleSheet;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells of a table row, split at the pipes no backslash escapes.
std::vector<std::string> tableCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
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
  if (!cell.empty()) cells.push_back("<after the last pipe>" + cell);
  return cells;
}

bool isDelimiterCell(const std::string& cell) {
  std::string core = cell;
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
    for (; i < lines.size() && !lines[i].empty() && lines[i][0] == '|'; ++i) table.push_back(tableCells(lines[i]));
    EXPECT_TRUE(i == lines.size() || lines[i].empty()) << "no empty line after the table at line " << i;
    EXPECT_GE(table.size(), 3u) << "a table without a body row ends at line " << i;
    if (table.size() < 2) continue;
    for (const std::string& cell : table[1]) EXPECT_TRUE(isDelimiterCell(cell)) << "delimiter cell '" << cell << "'";
    for (const auto& row : table) EXPECT_EQ(row.size(), table[0].size()) << "a row of " << row.size() << " cells";
    tables.push_back(table);
  }
  return tables;
}

TEST(MarkdownSheet, TablesAreValidAndHoldTheSheet) {
  const std::string markdown = testing::streamed(openMarkdownStream, {sampleSheet()});
  EXPECT_EQ(linesOf(markdown).at(0), "# Grey \\<Wolf\\> \\| Pack & \xc3\xbc" "ber");
  const auto tables = checkedTables(markdown);
  ASSERT_EQ(tables.size(), 6u);  // attributes, armour row, hit locations, wounds, effects, attacks
  EXPECT_EQ(tables[0].size(), 2u + 4u);
  EXPECT_EQ(tables[1][2][3], " C,1 6+ ");
  EXPECT_EQ(tables[2].size(), 2u + 10u);
  EXPECT_EQ(tables[2][2][0], " 3,4 ");
  EXPECT_EQ(tables[2][2][2], " -2 ");
  EXPECT_EQ(tables[3].size(), 2u + 4u);
  const auto& attacks = tables[5];
  ASSERT_EQ(attacks.size(), 3u);
  EXPECT_EQ(attacks[0][0], " 2D6 ");
  EXPECT_EQ(attacks[2][0], " Teeth ");
  EXPECT_EQ(attacks[2][11], " 18 ");
  EXPECT_NE(markdown.find("Tracking\\_4 \\[night\\] \\`sight\\`"), std::string::npos);
  EXPECT_NE(markdown.find("the alpha \\<leads\\> & the rest follow."), std::string::npos);
}

TEST(MarkdownSheet, AMarkupCharacterInACellCannotSplitIt) {
  Sheet sheet = sampleSheet("A|B");
  sheet.attackLabel = "Claw|Bite";
  sheet.range = "C|1";
  checkedTables(testing::streamed(openMarkdownStream, {sheet, sampleSheet("Second")}));
}

TEST(MarkdownEncounterTable, ElevenValidRows) {
  EncounterTable table;
  table.habitatNumber = 12;
  table.habitat = "Shoreline, Coast";
  for (int roll = 2; roll <= 12; ++roll) {
    EncounterTableRow row;
    row.roll = roll;
    row.social = "small group 3";
    row.subtype = "Grazer";
    row.movement = roll % 2 ? "walker" : "F-6";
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

}  // namespace
}  // namespace bestiary
