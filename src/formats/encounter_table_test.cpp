#include "formats/encounter_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "text/cp437.h"

namespace bestiary {
namespace {

TEST(EncounterTable, RowColumnsComeFromTheAnimalsSheet) {
  RandomGenerator random;
  random.seedFromNumber(42);
  const EncounterTable table = rollEncounterTable(5, 42, random);
  for (const EncounterTableRow& row : table.rows) {
    const Sheet& sheet = row.sheet;
    EXPECT_EQ(row.numberMet, sheet.animal->numberMet);
    EXPECT_EQ(row.minor, sheet.wounds[sheet.wounds.size() - 3].marks.shown);
    EXPECT_EQ(row.serious, sheet.wounds.back().marks.shown);
    EXPECT_EQ(row.damageHighest, sheet.attackRolls.back().damage.shown);
    EXPECT_EQ(row.behaviourCode, std::string(1, static_cast<char>(std::toupper(sheet.animal->type[0]))));
  }
  const std::string text = encounterTableText(table);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Habitat 5: Grassland, Savanna, seed 42");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);  // caption, headings, eleven rows
  const auto parsed = nlohmann::json::parse(encounterTableJson(table));
  ASSERT_EQ(parsed["rows"].size(), 11u);
  EXPECT_EQ(parsed["seed"], 42);
  EXPECT_EQ(parsed["rows"][10]["roll"], 12);
  EXPECT_EQ(parsed["rows"][0]["name"], utf8Of(table.rows[0].sheet.name));
}

}  // namespace
}  // namespace bestiary
