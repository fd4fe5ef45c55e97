/*
 * Checks that a group is its creature's sheet rolled again and again, by comparing the group's
 * JSON with single sheets made with --rerolls, and its text with its JSON. The creatures in
 * kCreatures carry fixed seeds, which makes separate runs comparable, and several tests go through
 * all of them. The rest cover creatures that cannot be rolled again, the size an animal brings
 * with it, and the arguments that are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/test_run.h"

namespace bestiary::cli {
namespace {

using testing::run;
using Arguments = std::vector<std::string>;

// Works on its own copy, so the shared lists in kCreatures stay as they are.
Arguments with(Arguments arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// A failed command is reported with its error text first; the parse then throws if there was no
// JSON.
nlohmann::json jsonOf(const Arguments& arguments) {
  const auto result = run(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  return nlohmann::json::parse(result.out);
}

// Creatures SPACE rolls again: of the first set (mode M), another set, an animal.
const std::vector<Arguments> kCreatures = {
    // Its size, and with it its to-hit modifiers and attack dice, differ.
    {"encounter", "13", "--animal", "3", "--seed", "13"},
    {"sheet", "2", "1", "--seed", "42"},
    {"sheet", "1", "1", "--seed", "7"},
    {"encounter", "5", "--animal", "2", "--seed", "42"},
};

// Individuals count from 1 and the array from 0, so element i is compared with --rerolls i: the
// first with no reroll, the fourth with three.
TEST(Group, IndividualIIsTheSheetAfterIMinusOneRerolls) {
  for (const Arguments& creature : kCreatures) {
    const nlohmann::json group = jsonOf(with(creature, {"--group", "4", "--format", "json"}));
    ASSERT_EQ(group["group_size"], 4);
    ASSERT_EQ(group["individuals"].size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const nlohmann::json alone =
          jsonOf(with(creature, {"--rerolls", std::to_string(i), "--format", "json"}));
      // Field by field, so a failure names the field that differs.
      for (const auto& [key, value] : alone.items()) {
        EXPECT_EQ(group["individuals"][i][key], value) << creature[0] << " individual " << i + 1 << " " << key;
      }
      // The loop above sees only the keys of the single sheet; equal sizes rule out an extra key
      // in the individual.
      EXPECT_EQ(group["individuals"][i].size(), alone.size());
    }
  }
}

// What the group prints once must be the same for every individual, or the
// printed group would hide a difference.
TEST(Group, ThePartsPrintedOnceAreEqualInEveryIndividual) {
  // A field that begins to change with a reroll has to leave this list and be printed for each
  // individual.
  const Arguments shared = {"name", "mode", "melee_level", "range", "body_plan", "skills", "abilities",
                            "description"};
  for (const Arguments& creature : kCreatures) {
    const nlohmann::json individuals = jsonOf(with(creature, {"--group", "30", "--format", "json"}))["individuals"];
    for (const nlohmann::json& sheet : individuals) {
      for (const std::string& key : shared) EXPECT_EQ(sheet[key], individuals[0][key]) << creature[0] << " " << key;
      EXPECT_EQ(sheet["attack"]["label"], individuals[0]["attack"]["label"]);
      // For hit locations only the rolls and the place are shared; other values there may differ
      // between individuals.
      for (std::size_t at = 0; at < sheet["hit_locations"].size(); ++at) {
        for (const char* key : {"rolls", "location"}) {
          EXPECT_EQ(sheet["hit_locations"][at][key], individuals[0]["hit_locations"][at][key]) << key;
        }
      }
    }
    // And the individuals do differ where they may: not all one sheet.
    EXPECT_TRUE(std::any_of(individuals.begin(), individuals.end(),
                            [&](const nlohmann::json& sheet) { return sheet != individuals[0]; }))
        << creature[0];
  }
}

TEST(Group, ACreatureSpaceCannotRollAgainGivesIdenticalIndividuals) {
  for (const Arguments& creature : {Arguments{"sheet", "3", "5"}, Arguments{"profile", "789A87"}}) {
    // Makes sure first that the creature really refuses a reroll, or the identical individuals
    // below would prove nothing.
    ASSERT_NE(run(with(creature, {"--rerolls", "1"})).status, 0);
    const nlohmann::json individuals = jsonOf(with(creature, {"--group", "3", "--format", "json"}))["individuals"];
    ASSERT_EQ(individuals.size(), 3u);
    // The group's first individual must be the plain sheet, so the copies are copies of the right
    // thing.
    EXPECT_EQ(individuals[0], jsonOf(with(creature, {"--format", "json"})));
    EXPECT_EQ(individuals[1], individuals[0]);
    EXPECT_EQ(individuals[2], individuals[0]);
  }
}

TEST(Group, AnAnimalWithoutASizeTakesItsNumberMetCappedAtFifty) {
  const nlohmann::json alone = jsonOf({"encounter", "5", "--animal", "2", "--seed", "42", "--format", "json"});
  // --group is followed by another option here, so it has no size of its own.
  const nlohmann::json group = jsonOf({"encounter", "5", "--animal", "2", "--group", "--seed", "42", "--format", "json"});
  EXPECT_EQ(group["group_size"], alone["animal"]["number_met"]);
  // Animal 7 of habitat 15 with seed 2 is met 52 strong.
  const auto capped = run({"encounter", "15", "--animal", "7", "--group", "--seed", "2"});
  EXPECT_EQ(jsonOf({"encounter", "15", "--animal", "7", "--seed", "2", "--format", "json"})["animal"]["number_met"], 52);
  // The cap is not silent: the text says that 52 were met and 50 are held, and the numbered
  // individuals end at 50.
  EXPECT_NE(capped.out.find("Number met 52, the group holds the first 50."), std::string::npos);
  EXPECT_NE(capped.out.find("\n50. "), std::string::npos);
  EXPECT_EQ(capped.out.find("\n51. "), std::string::npos);
}

// Each individual has its own wound track, a mark per point, and a notes
// line; nothing runs past 80 columns.
TEST(Group, TextGivesEachIndividualItsWoundTrackWithinEightyColumns) {
  for (const Arguments& creature : kCreatures) {
    const nlohmann::json individuals = jsonOf(with(creature, {"--group", "5", "--format", "json"}))["individuals"];
    const std::string text = run(with(creature, {"--group", "5"})).out;
    std::istringstream lines(text);
    std::string line;
    std::vector<int> marks;  // the marks of every wound row, in order
    int notes = 0;
    while (std::getline(lines, line)) {
      std::size_t columns = 0;
      // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
      // skipped, so a two-byte character adds one column.
      for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_LE(columns, 80u) << line;
      if (line == "Notes:") ++notes;
      const bool woundRow = line.rfind("ARMOR", 0) == 0 || line.rfind("MINOR", 0) == 0 ||
                            line.rfind("WOUNDED", 0) == 0 || line.rfind("SERIOUS", 0) == 0;
      // A long track runs on in lines of twelve blanks and then marks. These belong to the row
      // before, so there must already be one.
      const bool continued = line.rfind("            o", 0) == 0 && !marks.empty();
      // The entry is made before any mark is counted, so a wound with no marks still holds its
      // place as 0.
      if (woundRow) marks.push_back(0);
      if (woundRow || continued) {
        // Starts at column 11, past the row's label, so only the track is counted.
        for (std::size_t at = 11; at < line.size(); ++at) marks.back() += line[at] == 'o';
      }
    }
    EXPECT_EQ(notes, 5) << creature[0];
    std::vector<int> expected;
    for (const nlohmann::json& sheet : individuals) {
      for (const nlohmann::json& wound : sheet["wounds"]) expected.push_back(wound["marks"]);
    }
    // One flat list over all individuals: a track that is missing, too short or out of order
    // shifts or changes an entry.
    EXPECT_EQ(marks, expected) << creature[0];
  }
}

TEST(Group, MistakesExitWithUsageAndNameTheChoices) {
  const struct {
    Arguments arguments;
    std::string message;
  } cases[] = {
      {{"sheet", "2", "1", "--group", "0"}, "a group is 1-50 individuals"},
      {{"sheet", "2", "1", "--group", "51"}, "a group is 1-50 individuals"},
      {{"sheet", "2", "1", "--group", "-2"}, "a group is 1-50 individuals"},
      {{"profile", "777777", "--group"}, "--group needs a size here"},
      {{"sheet", "2", "1", "--group", "2", "--format", "doc"}, "group formats: text, json, markdown, html"},
      {{"sheet", "2", "1", "--group", "2", "--rerolls", "1"},
       "--group and --rerolls do not go together: a group is a document of its own, individual i the sheet after i-1 rerolls\n"},
      {{"encounter", "5", "--group", "2"}, "--group needs --animal"},
      {{"sheet", "2", "1", "--group", "2", "--format", "markdown", "--markdown-style", "notes"},
       "--group and --markdown-style do not go together"},
  };
  // Each mistake must leave the output empty and give exactly one line of error: the first newline
  // is also the last character.
  for (const auto& [arguments, message] : cases) {
    const auto result = run(arguments);
    EXPECT_EQ(result.status, 64) << arguments.back();
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
}

}  // namespace
}  // namespace bestiary::cli
