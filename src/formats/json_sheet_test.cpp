#include "formats/json_sheet.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "catalogue/builtin_catalogue.h"
#include "core/encounter_sheets.h"
#include "formats/test_sample_sheet.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

using nlohmann::json;
using testing::sampleSheet;

std::string jsonOf(const std::vector<Sheet>& sheets, std::optional<int> seed, bool list = false) {
  return testing::streamed(
      [seed, list](ByteSink sink) { return openJsonStream(std::move(sink), StreamOptions{seed, list}); }, sheets);
}

TEST(JsonSheet, OneSheetIsOneObjectWithEveryField) {
  const Sheet sheet = sampleSheet();
  const json parsed = json::parse(jsonOf({sheet}, 42));
  ASSERT_TRUE(parsed.is_object());
  EXPECT_EQ(parsed["format_version"], 2);
  EXPECT_EQ(parsed["seed"], 42);
  EXPECT_EQ(parsed["name"], std::string("Grey <Wolf> | Pack & \u00fcber"));  // code page 437 becomes UTF-8
  EXPECT_EQ(parsed["title"], std::string("Grey <Wolf> | Pack & \u00fcber - 89A300"));
  EXPECT_EQ(parsed["profile_code"], "89A300");
  EXPECT_EQ(parsed["mode"], "A");
  EXPECT_EQ(parsed["attributes"]["intelligence"]["value"], 3);
  EXPECT_EQ(parsed["attributes"]["intelligence"]["modifier"], -1);
  EXPECT_EQ(parsed["attributes"].size(), 4u);
  EXPECT_EQ(parsed["armour"], 1);
  EXPECT_EQ(parsed["armour_points"], 1);
  EXPECT_EQ(parsed["move"], 7);
  EXPECT_TRUE(parsed["weight_kg"].is_number_float());
  EXPECT_EQ(parsed["weight_kg"].get<double>(), 360.8);  // the float's shortest decimal
  EXPECT_FLOAT_EQ(parsed["speed"].get<float>(), 7.1666665f);
  EXPECT_EQ(parsed["weight_shown"], json({{"value", 360.8}, {"unit", "kg"}}));
  EXPECT_EQ(parsed["range"], json({{"reaches", {"C", "1"}}, {"to_hit", 6}}));
  EXPECT_EQ(parsed["body_plan"], "quadruped");
  ASSERT_EQ(parsed["hit_locations"].size(), 10u);
  EXPECT_EQ(parsed["hit_locations"][0],
            json({{"rolls", {3, 4}}, {"location", "Skull"}, {"penalty", -2}, {"points", 27}}));
  EXPECT_EQ(parsed["hit_locations"][4]["rolls"], json({9, 10, 11}));
  EXPECT_EQ(parsed["hit_locations"][9]["rolls"], json::array());
  ASSERT_EQ(parsed["wounds"].size(), 4u);
  EXPECT_EQ(parsed["wounds"][0], json({{"label", "ARMOR"}, {"marks", 1}, {"export_only", true}}));
  EXPECT_EQ(parsed["wounds"][3], json({{"label", "SERIOUS"}, {"marks", 8}, {"export_only", false}}));
  EXPECT_EQ(parsed["wound_effects"], json({{"major_above", 5}, {"major_torso_speed_m", 6}, {"major_legs_speed_m", 5},
                                           {"severe_above", 10}, {"crippled_above", 20}, {"crippled_to", 27}}));
  EXPECT_EQ(parsed["skills"], sheet.skills);
  EXPECT_EQ(parsed["abilities"], sheet.abilities);
  EXPECT_EQ(parsed["attack"]["dice"], 2);
  EXPECT_EQ(parsed["attack"]["label"], "Teeth");
  ASSERT_EQ(parsed["attack"]["rolls"].size(), 11u);
  EXPECT_EQ(parsed["attack"]["rolls"][10], json({{"roll", 12}, {"damage", 18}}));
  EXPECT_EQ(parsed["description"], sheet.description);
  EXPECT_EQ(parsed["melee_level"], 4);
  EXPECT_EQ(parsed["animal"], json({{"encounter_number", 8}, {"behaviour", sheet.skills}, {"type", "carnivore"},
                                    {"subtype", "Chaser"}, {"social", "small group"}, {"number_met", 3},
                                    {"movement", "F-6"}}));
  // A generated animal names its habitat once, beside its place in the encounter.
  EXPECT_EQ(parsed["source"], "habitat");
  EXPECT_EQ(parsed["habitat_number"], 5);
  EXPECT_EQ(parsed["habitat"], "Grassland, Savanna");
  EXPECT_EQ(parsed["entry"], 2);
  EXPECT_TRUE(parsed["set_number"].is_null());
  EXPECT_TRUE(parsed["set_title"].is_null());
}

TEST(JsonSheet, NamesAreTrimmedAndEverySourceIsNamed) {
  Sheet creature = sampleSheet("  Bear   ");
  creature.animal.reset();
  creature.origin = {2, "Dinosaurs", 7, ""};
  const json fromSet = json::parse(jsonOf({creature}, 1));
  EXPECT_EQ(fromSet["name"], "Bear");
  EXPECT_EQ(fromSet["source"], "set");
  EXPECT_EQ(fromSet["set_number"], 2);
  EXPECT_EQ(fromSet["set_title"], "Dinosaurs");
  EXPECT_EQ(fromSet["entry"], 7);
  EXPECT_TRUE(fromSet["habitat"].is_null());
  creature.origin = {0, "", 0, "777777"};
  const json fromProfile = json::parse(jsonOf({creature}, 1));
  EXPECT_EQ(fromProfile["source"], "profile");
  EXPECT_TRUE(fromProfile["entry"].is_null());
  EXPECT_TRUE(fromProfile["set_number"].is_null());
}

TEST(JsonSheet, ASheetWithoutAWalkerCodeMovesAsAWalker) {
  Sheet walker = sampleSheet();
  walker.animal->movement.clear();
  EXPECT_EQ(json::parse(jsonOf({walker}, 1))["animal"]["movement"], "walker");
}

TEST(JsonSheet, OneSheetAskedForAsAListIsAnArray) {
  const json parsed = json::parse(jsonOf({sampleSheet()}, 1, true));
  ASSERT_TRUE(parsed.is_array());
  EXPECT_EQ(parsed.size(), 1u);
}

TEST(JsonSheet, NoSheetIsAnEmptyArray) { EXPECT_EQ(jsonOf({}, 1), "[]\n"); }

TEST(JsonSheet, SeveralSheetsAreAnArrayAndAnUnseededRunHasNullSeed) {
  Sheet creature = sampleSheet("Bear");
  creature.animal.reset();
  const json parsed = json::parse(jsonOf({sampleSheet("Wolf"), creature}, std::nullopt));
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0]["name"], "Wolf");
  EXPECT_EQ(parsed[1]["name"], "Bear");
  EXPECT_TRUE(parsed[1]["seed"].is_null());
  EXPECT_TRUE(parsed[0].contains("animal"));
  EXPECT_FALSE(parsed[1].contains("animal"));
}

// A fixed seed N starts the dice at N × 256: the JSON of the first animals read
// back equals their sheets field by field.
TEST(EncounterSheetsJson, FixedSeedReadsBackFieldByField) {
  RandomGenerator random;
  random.setState(42 * 256);
  EncounterSheets animals(builtinHabitatTable(), 14);
  const std::vector<Sheet> sheets{animals.next(random), animals.next(random), animals.next(random)};
  const auto parsed = nlohmann::json::parse(jsonOf(sheets, 42));
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), 3u);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const Sheet& sheet = sheets[i];
    const auto& object = parsed[i];
    EXPECT_EQ(object["seed"], 42);
    EXPECT_EQ(object["name"], utf8Of(sheet.name));
    EXPECT_EQ(object["range"]["to_hit"].get<float>(), sheet.toHit);
    EXPECT_EQ(object["animal"]["number_met"].get<float>(), sheet.animal->numberMet);
    EXPECT_EQ(object["animal"]["social"], sheet.animal->socialWord);
    EXPECT_EQ(object["animal"]["encounter_number"].get<float>(), sheet.animal->encounterNumber);
    EXPECT_EQ(object["profile_code"], sheet.profileCode);
    for (const SheetAttribute& attribute : sheet.attributes) {
      EXPECT_EQ(object["attributes"][std::string(attribute.name)]["value"].get<float>(), attribute.value.shown);
      EXPECT_EQ(object["attributes"][std::string(attribute.name)]["modifier"].get<float>(), attribute.modifier.shown);
    }
    EXPECT_EQ(object["weight_kg"].get<float>(), sheet.weightKg);
    EXPECT_EQ(object["weight_shown"]["value"].get<float>(), sheet.weight.shown);
    EXPECT_EQ(object["move"].get<float>(), sheet.move.shown);
    EXPECT_EQ(object["speed"].get<float>(), sheet.move.value);
    ASSERT_EQ(object["hit_locations"].size(), sheet.hitLocations.size());
    for (std::size_t j = 0; j < sheet.hitLocations.size(); ++j) {
      EXPECT_EQ(object["hit_locations"][j]["penalty"].get<float>(), sheet.hitLocations[j].penalty.shown);
      EXPECT_EQ(object["hit_locations"][j]["points"].get<float>(), sheet.hitLocations[j].points.shown);
      const auto& rolls = object["hit_locations"][j]["rolls"];
      EXPECT_EQ(rolls.empty() ? 0 : rolls.front().get<int>(), sheet.hitLocations[j].firstRoll);
      EXPECT_EQ(rolls.empty() ? 0 : rolls.back().get<int>(), sheet.hitLocations[j].lastRoll);
    }
    ASSERT_EQ(object["attack"]["rolls"].size(), sheet.attackRolls.size());
    for (std::size_t j = 0; j < sheet.attackRolls.size(); ++j) {
      EXPECT_EQ(object["attack"]["rolls"][j]["damage"].get<float>(), sheet.attackRolls[j].damage.shown);
    }
    EXPECT_EQ(object["habitat"], "Deep Ocean");
    EXPECT_EQ(object["animal"]["behaviour"], utf8Of(sheet.skills));
  }
}

}  // namespace
}  // namespace bestiary
