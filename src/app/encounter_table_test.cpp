/*
 * Compares the encounter table and the encounter sheets, made directly from a RandomGenerator,
 * with what a played session shows and with their own text and JSON forms. The first test depends
 * on both sides starting the dice at the same noon: the generator is seeded from a fixed clock and
 * the session is driven by keys. The other tests stay with the data and check that each output
 * repeats the sheet it came from.
 */
#include "formats/encounter_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/test_session.h"
#include "console/cp437.h"
#include "console/test_fixed_clock.h"
#include "formats/encounter_sheets.h"
#include "formats/json_sheet.h"

// The habitat encounter table and the encounter sheets against the encounter
// loop of the program itself.

namespace bestiary {
namespace {

using testing::TestSession;

// 43200 seconds are 12 hours. The titles in the first test agree only while this start equals that
// of TestSession.
RandomGenerator atNoon() {
  RandomGenerator random;
  random.seedFromTime(timeOfDay(testing::FixedClock(43200)));
  return random;
}

TEST(EncounterTable, RowsAreTheFirstElevenAnimalsOfTheLoop) {
  RandomGenerator random = atNoon();
  const EncounterTable table = rollEncounterTable(12, std::nullopt, random);
  ASSERT_EQ(table.rows.size(), 11u);
  EXPECT_EQ(table.habitat, "Shoreline, Coast");
  // The script grows by one key per row and is replayed in a new session each time: the row for
  // roll 2 needs no further key, the row for roll 12 needs ten.
  std::string keys = "7\r12\r";
  for (const EncounterTableRow& row : table.rows) {
    TestSession session;
    session.run(keys);
    // The centred title: blanks, then the title (a name may begin with one).
    const std::string shown = session.row(1);
    const std::string title = utf8Of(row.sheet.title);
    // Fatal, since the sizes are unsigned and the subtraction below would wrap round for a screen
    // row shorter than the title.
    ASSERT_GT(shown.size(), title.size()) << "roll " << row.roll;
    EXPECT_EQ(shown.substr(shown.size() - title.size()), title) << "roll " << row.roll;
    EXPECT_EQ(shown.find_first_not_of(' ') >= shown.size() - title.size(), true) << shown;
    keys += "\r";  // any key but SPACE, P, Q and R brings the next animal
  }
  EXPECT_EQ(table.rows.front().roll, 2);
  EXPECT_EQ(table.rows.back().roll, 12);
}

TEST(EncounterTable, RowColumnsComeFromTheAnimalsSheet) {
  RandomGenerator random = atNoon();
  const EncounterTable table = rollEncounterTable(5, 42, random);
  for (const EncounterTableRow& row : table.rows) {
    const SheetModel& sheet = row.sheet;
    EXPECT_EQ(row.numberMet, sheet.animal->numberMet);
    // Counted from the end because a sheet without armour has no armour row: of four rows this is
    // index 1, of three it is index 0.
    EXPECT_EQ(row.minor, sheet.wounds[sheet.wounds.size() - 3].marks);
    EXPECT_EQ(row.serious, sheet.wounds.back().marks);
    EXPECT_EQ(row.damageHighest, sheet.attackRolls.back().damage);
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

// A fixed seed N starts the dice at N × 256: the JSON of the first animals read
// back equals their sheets field by field.
TEST(EncounterSheetsJson, FixedSeedReadsBackFieldByField) {
  RandomGenerator random;
  // 42 * 256 = 10752.
  random.setState(42 * 256);
  const std::vector<SheetModel> sheets = encounterSheets(14, 3, random);
  const auto parsed = nlohmann::json::parse(sheetsToJson(sheets, 42));
  ASSERT_TRUE(parsed.is_array());
  // The indexing below reads a const JSON value, which does not check that an element exists.
  ASSERT_EQ(parsed.size(), 3u);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const SheetModel& sheet = sheets[i];
    const auto& object = parsed[i];
    EXPECT_EQ(object["seed"], 42);
    EXPECT_EQ(object["name"], utf8Of(sheet.name));
    EXPECT_EQ(object["profile_code"], sheet.profileCode);
    for (const SheetAttribute& attribute : sheet.attributes) {
      // The parser holds numbers as double; reading them as float compares them at the precision
      // of the sheet's own field.
      EXPECT_EQ(object["attributes"][attribute.name]["value"].get<float>(), attribute.value);
      EXPECT_EQ(object["attributes"][attribute.name]["modifier"].get<float>(), attribute.modifier);
    }
    EXPECT_EQ(object["weight_kg"].get<float>(), sheet.weightKg);
    EXPECT_EQ(object["weight_shown"]["value"].get<float>(), sheet.weightShown);
    EXPECT_EQ(object["move"].get<float>(), sheet.move);
    EXPECT_EQ(object["speed"].get<float>(), sheet.speed);
    ASSERT_EQ(object["hit_locations"].size(), sheet.hitLocations.size());
    for (std::size_t j = 0; j < sheet.hitLocations.size(); ++j) {
      EXPECT_EQ(object["hit_locations"][j]["penalty"].get<float>(), sheet.hitLocations[j].penalty);
      EXPECT_EQ(object["hit_locations"][j]["points"].get<float>(), sheet.hitLocations[j].points);
    }
    ASSERT_EQ(object["attack"]["rolls"].size(), sheet.attackRolls.size());
    for (std::size_t j = 0; j < sheet.attackRolls.size(); ++j) {
      EXPECT_EQ(object["attack"]["rolls"][j]["damage"].get<float>(), sheet.attackRolls[j].damage);
    }
    EXPECT_EQ(object["animal"]["habitat"], "Deep Ocean");
    EXPECT_EQ(object["animal"]["behaviour"], utf8Of(sheet.skills));
  }
}

}  // namespace
}  // namespace bestiary
