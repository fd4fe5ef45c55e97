/*
 * Checks the JSON that sheets are written as, in two ways. One sheet list goes through
 * writeJsonSheet() and through a plain member-by-member writer, and the two texts must match byte
 * for byte at several depths. The other tests send sheets through the stream of openJsonStream(),
 * parse the text with a JSON library and compare fields, which covers nulls, trimming, the choice
 * between object and array, and the seed. A new or moved field has to change in writeMembers() and
 * in the sheet's runs together, or the byte comparison fails.
 */
#include "formats/json_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "catalogue/builtin_catalogue.h"
#include "core/encounter_sheets.h"
#include "formats/test_sample_sheet.h"
#include "text/blanks_trimmed.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

using nlohmann::json;
using testing::sampleSheet;
using testing::shownAs;

// Goes through the whole stream, so the text holds what its head and tail add: the array brackets,
// if any, and the final line break. With list false, a single sheet comes out as a bare object.
std::string jsonOf(const std::vector<Sheet>& sheets, std::optional<int> seed, bool list = false) {
  return testing::streamed(
      [seed, list](ByteSink sink) { return openJsonStream(std::move(sink), StreamOptions{seed, list}); }, sheets);
}

// The sheet as the writer's general calls lay it out, member by member: the
// layout the sheet's own runs must give.
void writeMembers(JsonWriter& json, const Sheet& sheet, std::optional<int> seed) {
  // Presence is decided by the caller, not by the text: a set with an empty title still gives "",
  // and only an absent one gives null.
  const auto textOrNull = [&json](std::string_view key, bool present, std::string_view utf8) {
    if (present) {
      writeJsonText(json, key, utf8);
    } else {
      json.key(key);
      json.null();
    }
  };
  // Zero or less means the sheet has no such number, so 0 is written as null and 7 as 7.
  const auto wholeOrNull = [&json](std::string_view key, long long value) {
    json.key(key);
    if (value > 0) {
      json.integer(value);
    } else {
      json.null();
    }
  };
  json.beginObject();
  writeJsonSeed(json, seed);
  // The order settles a sheet that fits several: a set number wins over an animal, and an animal
  // over a profile code. The empty text stands for no source and becomes null below.
  const std::string_view source = sheet.origin.setNumber > 0 ? "set"
                                  : sheet.animal             ? "habitat"
                                  : !sheet.origin.profileCode.empty() ? "profile"
                                                                      : "";
  textOrNull("source", !source.empty(), source);
  wholeOrNull("set_number", sheet.origin.setNumber);
  textOrNull("set_title", sheet.origin.setNumber > 0, sheet.origin.setTitle);
  wholeOrNull("habitat_number", sheet.animal ? static_cast<long long>(sheet.animal->habitatNumber) : 0);
  textOrNull("habitat", sheet.animal.has_value(), sheet.animal ? sheet.animal->habitat : "");
  wholeOrNull("entry", sheet.origin.entry);
  writeJsonText(json, "title", sheet.title);
  writeJsonText(json, "name", sheet.name);
  writeJsonText(json, "profile_code", sheet.profileCode);
  writeJsonText(json, "mode", sheet.modeLetter);
  json.key("attributes");
  json.beginObject();
  for (const SheetAttribute& attribute : sheet.attributes) {
    // The attribute's name is itself the key, so it needs the same escaping as a value.
    json.key(attribute.name);
    json.beginObject();
    json.member("value", attribute.value.shown);
    json.member("modifier", attribute.modifier.shown);
    json.endObject();
  }
  json.endObject();
  json.member("armour", sheet.armour.shown);
  json.member("armour_points", sheet.armourPoints);
  json.member("move", sheet.move.shown);
  json.member("speed", sheet.move.value);
  // Writes two members, "weight_kg" and "weight_shown". Encounter-table rows share this call, so a
  // change to its shape reaches both kinds of document and must be matched in the runs.
  writeJsonWeight(json, sheet);
  json.key("range");
  json.beginObject();
  json.key("reaches");
  json.beginArray();
  for (std::size_t start = 0; start < sheet.reachCode.size();) {
    // Without the min, a last piece with no comma would leave npos here, and npos + 1 wraps to 0,
    // so the loop would start over forever. For "C,1" the ends are 1 and 3, and start finishes at
    // 4.
    const auto comma = std::min(sheet.reachCode.find(',', start), sheet.reachCode.size());
    const std::string_view reach = blanksTrimmed(std::string_view(sheet.reachCode).substr(start, comma - start));
    // Blank pieces are dropped: " , C," splits into " " and " C", which leaves the one reach "C".
    if (!reach.empty()) json.string(reach);
    start = comma + 1;
  }
  json.endArray();
  json.member("to_hit", sheet.toHit);
  json.endObject();
  writeJsonText(json, "body_plan", bodyPlanName(sheet.bodyPlan));
  json.key("hit_locations");
  json.beginArray();
  for (const SheetHitLocation& location : sheet.hitLocations) {
    json.beginObject();
    json.key("rolls");
    json.beginArray();
    // A first roll of 0 marks a location no roll hits and gives an empty list; 9 to 11 gives 9,
    // 10, 11.
    for (int roll = location.firstRoll; roll > 0 && roll <= location.lastRoll; ++roll) json.integer(roll);
    json.endArray();
    writeJsonText(json, "location", location.location);
    json.member("penalty", location.penalty.shown);
    json.member("points", location.points.shown);
    json.endObject();
  }
  json.endArray();
  writeJsonWounds(json, sheet);
  json.key("wound_effects");
  json.beginObject();
  const SheetWoundEffects& effects = sheet.woundEffects;
  json.member("major_above", effects.majorAbove.shown);
  json.member("major_torso_speed_m", effects.majorTorsoSpeed.shown);
  json.member("major_legs_speed_m", effects.majorLegsSpeed.shown);
  json.member("severe_above", effects.severeAbove.shown);
  json.member("crippled_above", effects.crippledAbove.shown);
  json.member("crippled_to", effects.crippledTo.shown);
  json.endObject();
  writeJsonText(json, "skills", sheet.skills);
  writeJsonText(json, "abilities", sheet.abilities);
  writeJsonAttack(json, sheet);
  writeJsonText(json, "description", sheet.description);
  json.member("melee_level", sheet.trailer.meleeLevel.value);
  // Without an animal the key is left out altogether, unlike "habitat", which stays as null.
  if (sheet.animal) {
    json.key("animal");
    json.beginObject();
    json.member("encounter_number", sheet.animal->encounterNumber);
    // Gives type, subtype, social, number_met and movement, which have to stand between the
    // encounter number and the behaviour to match the order of the runs.
    writeJsonAnimalKind(json, *sheet.animal);
    writeJsonText(json, "behaviour", sheet.animal->behaviour);
    json.endObject();
  }
  json.endObject();
}

// Sheets with every part a sheet's runs treat apart: empty lists, escapes,
// padded names, fractions, large and missing values, every kind of origin.
std::vector<Sheet> awkwardSheets() {
  std::vector<Sheet> sheets{sampleSheet()};
  Sheet bare = sampleSheet("  \"Quoted\"\tname\\  ");
  // Also needed by the copies made from this sheet: with an animal they would count as habitat
  // sheets, whatever their profile code.
  bare.animal.reset();
  bare.reachCode = " , C,";
  bare.hitLocations[0].firstRoll = 0;
  // With no wounds and no attack rolls, each closing bracket must directly follow its opening one,
  // so the run after the list is written from its short start.
  bare.wounds.clear();
  bare.attackRolls.clear();
  bare.attributes[1].name = "dex\"terity";
  bare.weight = shownAs(0.25f);
  bare.armourPoints = -0.0f;
  // NaN has no JSON form and becomes null. 1e12 is whole but past the 10^9 limit of the quick
  // whole-number path, so it takes the general one.
  bare.move = {std::nanf(""), 1e12f};
  bare.origin = {2, " Dinosaurs ", 7, "", 1};
  // Control characters must be escaped in JSON, while the two- and three-byte UTF-8 characters
  // beside them may stand as they are.
  bare.description = "\x01 \x1f \u00e9 \u2610 </p>";
  sheets.push_back(bare);
  Sheet profile = bare;
  profile.reachCode.clear();
  profile.origin = {0, "", 0, "789A87", 0};
  // A long stretch of plain characters whose only escape is the very last one.
  profile.skills = std::string(300, 'x') + "\"";
  sheets.push_back(profile);
  Sheet none = profile;
  // No set, animal or profile code remains, so the source itself is null.
  none.origin = {};
  // The list was emptied above, so this is a list of exactly one: its element opens without a
  // comma and the run after it is written whole.
  none.attackRolls.push_back({1, shownAs(-2.5f)});
  sheets.push_back(none);
  RandomGenerator random;
  // A fixed state gives the same hundred animals on every run, so a mismatch can be repeated.
  random.setState(7 * 256);
  for (const int habitat : {1, 5, 9, 14}) {
    EncounterSheets animals(builtinHabitatTable(), habitat);
    for (int i = 0; i < 25; ++i) sheets.push_back(animals.next(random));
  }
  return sheets;
}

// A sheet is written from runs made once for its depth, with its values
// between them: byte for byte the layout of the writer's general calls, in
// a list at any depth (past the depths whose runs are kept), seeded or not.
TEST(JsonSheet, RunsAndValuesAreTheWritersLayoutAtEveryDepth) {
  const std::vector<Sheet> sheets = awkwardSheets();
  // Depths 0 to 2 use the runs kept for the whole program; 3, 4 and 6 have theirs built for each
  // sheet.
  for (const int depth : {0, 1, 2, 3, 4, 6}) {
    // Seed 0 is a seed and is written as 0; only the missing one becomes null.
    for (const std::optional<int> seed : {std::optional<int>(), std::optional<int>(0), std::optional<int>(65535)}) {
      std::string byRuns;
      std::string byMembers;
      // One writer takes the whole list, so the commas and line breaks between neighbouring sheets
      // are compared as well.
      JsonWriter runs(byRuns);
      JsonWriter members(byMembers);
      for (int level = 0; level < depth; ++level) {
        runs.beginArray();
        members.beginArray();
      }
      for (const Sheet& sheet : sheets) {
        writeJsonSheet(runs, sheet, seed);
        writeMembers(members, sheet, seed);
        if (depth == 0) break;  // one value alone at the top
      }
      for (int level = 0; level < depth; ++level) {
        runs.endArray();
        members.endArray();
      }
      // Compared only once the arrays are closed, which also shows that writeJsonSheet() leaves
      // the writer fit to go on after it.
      ASSERT_EQ(byRuns, byMembers) << "depth " << depth;
    }
  }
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
  // The move is the rounded figure the sheet shows; "speed" below carries the value behind it,
  // 7.1666665.
  EXPECT_EQ(parsed["move"], 7);
  EXPECT_TRUE(parsed["weight_kg"].is_number_float());
  EXPECT_EQ(parsed["weight_kg"].get<double>(), 360.8);  // the float's shortest decimal
  EXPECT_FLOAT_EQ(parsed["speed"].get<float>(), 7.1666665f);
  EXPECT_EQ(parsed["weight_shown"], json({{"value", 360.8}, {"unit", "kg"}}));
  EXPECT_EQ(parsed["range"], json({{"reaches", {"C", "1"}}, {"to_hit", 6}}));
  EXPECT_EQ(parsed["body_plan"], "quadruped");
  // Stops the test on a wrong size, because indexing a const array past its end is undefined in
  // this library.
  ASSERT_EQ(parsed["hit_locations"].size(), 10u);
  EXPECT_EQ(parsed["hit_locations"][0],
            json({{"rolls", {3, 4}}, {"location", "Skull"}, {"penalty", -2}, {"points", 27}}));
  EXPECT_EQ(parsed["hit_locations"][4]["rolls"], json({9, 10, 11}));
  // A location without rolls keeps its key with an empty list, not null.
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
  // The library compares objects without regard to the order of keys, so "behaviour" may stand
  // second here. Only the byte comparison above checks the order.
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
  // The second document below has set number 0; with the animal still there, its source would be
  // "habitat" instead of "profile".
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
  // An empty movement code is not written as an empty text: movementName() puts a word in its
  // place.
  walker.animal->movement.clear();
  EXPECT_EQ(json::parse(jsonOf({walker}, 1))["animal"]["movement"], "walker");
}

TEST(JsonSheet, OneSheetAskedForAsAListIsAnArray) {
  const json parsed = json::parse(jsonOf({sampleSheet()}, 1, true));
  ASSERT_TRUE(parsed.is_array());
  EXPECT_EQ(parsed.size(), 1u);
}

// Not even a line break stands between the brackets; the one at the end comes from the stream's
// tail.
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
  // Asked with contains(), since looking up a missing key with [] on a const object is undefined.
  EXPECT_FALSE(parsed[1].contains("animal"));
}

// A fixed seed N starts the dice at N × 256: the JSON of the first animals read
// back equals their sheets field by field.
TEST(EncounterSheetsJson, FixedSeedReadsBackFieldByField) {
  RandomGenerator random;
  random.setState(42 * 256);
  EncounterSheets animals(builtinHabitatTable(), 14);
  // A braced list is evaluated from left to right, so the three animals are drawn from the dice in
  // a fixed order.
  const std::vector<Sheet> sheets{animals.next(random), animals.next(random), animals.next(random)};
  const auto parsed = nlohmann::json::parse(jsonOf(sheets, 42));
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), 3u);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const Sheet& sheet = sheets[i];
    const auto& object = parsed[i];
    EXPECT_EQ(object["seed"], 42);
    EXPECT_EQ(object["name"], utf8Of(sheet.name));
    // Exact equality holds because each number is written with enough digits to give the same
    // float again once narrowed from double.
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
      // An empty list has no front or back to read, so it counts as 0, which the sheet must then
      // hold as both first and last roll.
      EXPECT_EQ(rolls.empty() ? 0 : rolls.front().get<int>(), sheet.hitLocations[j].firstRoll);
      EXPECT_EQ(rolls.empty() ? 0 : rolls.back().get<int>(), sheet.hitLocations[j].lastRoll);
    }
    ASSERT_EQ(object["attack"]["rolls"].size(), sheet.attackRolls.size());
    for (std::size_t j = 0; j < sheet.attackRolls.size(); ++j) {
      EXPECT_EQ(object["attack"]["rolls"][j]["damage"].get<float>(), sheet.attackRolls[j].damage.shown);
    }
    // The name belongs to habitat 14, which all three animals were drawn from.
    EXPECT_EQ(object["habitat"], "Deep Ocean");
    EXPECT_EQ(object["animal"]["behaviour"], utf8Of(sheet.skills));
  }
}

}  // namespace
}  // namespace bestiary
