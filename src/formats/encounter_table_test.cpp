/*
 * Builds encounter tables from seeded generators and checks them against the sheets they carry, so
 * many expected values come from a row's own sheet. The first test compares row fields for one
 * habitat, then the text's title line and the parsed JSON. The second prints fifteen habitats with
 * three seeds each and reads the text back by position, with linesOf splitting it and columnsOf
 * measuring each line.
 */
#include "formats/encounter_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/encounter_sheets.h"
#include "formats/test_printed_page.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

TEST(EncounterTable, RowColumnsComeFromTheAnimalsSheet) {
  RandomGenerator random;
  random.seedFromNumber(42);
  const EncounterTable table = encounterTableOf(encounterTableSheets(5, random), 42);
  for (const EncounterTableRow& row : table.rows) {
    const Sheet& sheet = row.sheet;
    EXPECT_EQ(row.numberMet, sheet.animal->numberMet);
    // Counted from the end, so that a row standing before the minor, middle and serious ones does
    // not shift the index.
    EXPECT_EQ(row.minor, sheet.wounds[sheet.wounds.size() - 3].marks.shown);
    EXPECT_EQ(row.serious, sheet.wounds.back().marks.shown);
    EXPECT_EQ(row.damageHighest, sheet.attackRolls.back().damage.shown);
    EXPECT_EQ(row.behaviourCode, std::string(1, static_cast<char>(std::toupper(sheet.animal->type[0]))));
  }
  const std::string text = encounterTableText(table);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Habitat 5: Grassland, Savanna, encounter 8-, seed 42");
  const auto parsed = nlohmann::json::parse(encounterTableJson(table));
  // Asserted rather than expected, because the row at index 10 is read below. Eleven rows ending
  // at roll 12 fit rolls 2 to 12.
  ASSERT_EQ(parsed["rows"].size(), 11u);
  EXPECT_EQ(parsed["seed"], 42);
  EXPECT_EQ(parsed["rows"][10]["roll"], 12);
  EXPECT_EQ(parsed["rows"][0]["name"], utf8Of(table.rows[0].sheet.name));
  EXPECT_EQ(parsed["encounter_number"], 8);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), taking each character as one
// column: "\xc3\xbc" is two bytes but counts 1.
std::size_t columnsOf(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A referee's 80-column terminal: every habitat's table fits it, each animal
// has its numbers and then its description, weights stand right in one unit,
// and a legend explains the columns.
TEST(EncounterTableText, EveryHabitatFitsEightyColumnsWithOneWeightUnit) {
  for (int habitat = 1; habitat <= 15; ++habitat) {
    for (const int seed : {1, 42, 999}) {
      RandomGenerator random;
      random.seedFromNumber(seed);
      const EncounterTable table = encounterTableOf(encounterTableSheets(static_cast<float>(habitat), random), seed);
      const std::string text = encounterTableText(table);
      const std::vector<std::string> lines = linesOf(text);
      for (const std::string& line : lines) {
        EXPECT_LE(columnsOf(line), 80u) << "habitat " << habitat << " seed " << seed << ": " << line;
      }
      const std::string& heads = lines.at(1);
      const std::string unit = heads.find(" t ") != std::string::npos ? "t" : "kg";
      EXPECT_NE(heads.find(" " + unit + " "), std::string::npos) << heads;
      // The find gives the blank before the unit, so adding 1 and the unit's length lands just
      // past its last letter: a blank at 30 before "kg" gives 33.
      const std::size_t weightEnd = heads.find(" " + unit + " ") + 1 + unit.size();
      for (const EncounterTableRow& row : table.rows) {
        const auto at = std::find_if(lines.begin() + 2, lines.end(), [&](const std::string& line) {
          // Rolls stand right-aligned in three characters, "  7" or " 12"; the search starts past
          // the title and heading lines.
          return line.compare(0, 3, (row.roll < 10 ? "  " : " ") + std::to_string(row.roll)) == 0;
        });
        // Must stop the test here, since the iterator and the line after it are read next.
        ASSERT_NE(at, lines.end()) << "no line for roll " << row.roll;
        // The weight ends where its heading ends, with two decimals, in the table's unit.
        const std::string before = at->substr(0, weightEnd);
        const std::string weight = before.substr(before.find_last_of(' ') + 1);
        const float kilograms = unit == "t" ? row.weightKg / 1000 : row.weightKg;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f", static_cast<double>(kilograms));
        EXPECT_EQ(weight, expected) << *at;
        EXPECT_TRUE(testing::holdsWords(*(at + 1), utf8Of(row.sheet.name) + ";")) << *(at + 1);
      }
      EXPECT_NE(text.find("Type: H herbivore, O omnivore, C carnivore."), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace bestiary
