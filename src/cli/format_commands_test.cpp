#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/test_run.h"
#include "formats/test_printed_page.h"

// The formats written from sheet models and the habitat encounter table, as
// the commands give them.

namespace bestiary::cli {
namespace {

using nlohmann::json;
using testing::run;
using testing::ScratchDirectory;

std::string outputOf(const std::vector<std::string>& arguments) {
  const auto result = run(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.err.empty()) << result.err;
  return result.out;
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SheetJson, FromTheCommandReadsBackAsTheSheetShowsIt) {
  const json sheet = json::parse(outputOf({"sheet", "5", "tarasque", "--seed", "42", "--format", "json"}));
  ASSERT_TRUE(sheet.is_object());
  EXPECT_EQ(sheet["format_version"], 1);
  EXPECT_EQ(sheet["seed"], 42);
  EXPECT_EQ(sheet["title"], "Tarasque - P9R300");
  EXPECT_EQ(sheet["mode"], "A");
  EXPECT_EQ(sheet["attributes"]["strength"]["value"], 27);
  EXPECT_EQ(sheet["attributes"]["strength"]["modifier"], 7);
  EXPECT_EQ(sheet["attributes"]["intelligence"]["modifier"], -1);
  EXPECT_EQ(sheet["weight_shown"]["value"], 900);
  EXPECT_EQ(sheet["weight_shown"]["unit"], "kg");
  EXPECT_EQ(sheet["range"], "C,1,2 3+");
  EXPECT_EQ(sheet["melee_level"], 4);
  EXPECT_FALSE(sheet.contains("animal"));
  // The same creature in every other way of asking for it.
  const std::string text = outputOf({"sheet", "5", "10", "--seed", "42"});
  EXPECT_NE(text.find("STRENGTH   : 27│ 7│"), std::string::npos);
}

// Rolled from the clock, the JSON records the seed the clock came to, and that
// seed rolls the same creature again.
TEST(SheetJson, TheRecordedSeedRollsTheSameSheet) {
  const json clocked = json::parse(outputOf({"sheet", "3", "1", "--format", "json"}));
  ASSERT_TRUE(clocked["seed"].is_number_integer()) << clocked["seed"];
  const int seed = clocked["seed"];
  EXPECT_GE(seed, 0);
  EXPECT_LE(seed, 65535);
  EXPECT_EQ(json::parse(outputOf({"sheet", "3", "1", "--seed", std::to_string(seed), "--format", "json"})), clocked);
}

TEST(EncounterJson, SeveralAnimalsAreOneArrayInTheOrderOfTheStream) {
  const json animals = json::parse(outputOf({"encounter", "5", "--count", "3", "--seed", "7", "--format", "json"}));
  ASSERT_TRUE(animals.is_array());
  ASSERT_EQ(animals.size(), 3u);
  const std::string text = outputOf({"encounter", "5", "--count", "3", "--seed", "7"});
  std::size_t from = 0;
  for (const json& animal : animals) {
    EXPECT_EQ(animal["seed"], 7);
    EXPECT_EQ(animal["animal"]["habitat"], "Grassland, Savanna");
    EXPECT_EQ(animal["skills"], animal["animal"]["behaviour"]);
    // Each name closes its own record in the text stream, in the same order.
    const std::size_t at = text.find("\nCT,1\n" + animal["name"].get<std::string>() + "\n", from);
    ASSERT_NE(at, std::string::npos) << animal["name"];
    from = at + 1;
  }
  EXPECT_TRUE(json::parse(outputOf({"encounter", "5", "--seed", "7", "--format", "json"})).is_object());
}

TEST(SheetDocuments, SeveralAnimalsMakeOneMarkdownAndOneHtmlDocument) {
  const std::string markdown = outputOf({"encounter", "9", "--count", "4", "--seed", "3", "--format", "markdown"});
  EXPECT_EQ(countOf("\n" + markdown, "\n# "), 4u);
  EXPECT_EQ(countOf(markdown, "\n## Attacks\n"), 4u);
  const std::string html = outputOf({"encounter", "9", "--count", "4", "--seed", "3", "--format", "html"});
  EXPECT_EQ(countOf(html, "<!DOCTYPE html>"), 1u);
  EXPECT_EQ(countOf(html, "</html>"), 1u);
  EXPECT_EQ(countOf(html, "<section class=\"sheet\">"), 4u);
}

TEST(Export, WritesEachFormatUnderTheSafeNameWithTheSheetsContent) {
  struct Case {
    const char* format;
    const char* extension;
  };
  for (const Case& c : {Case{"json", ".json"}, Case{"markdown", ".md"}, Case{"html", ".html"}, Case{"text", ".txt"}}) {
    ScratchDirectory scratch;
    const std::string directory = scratch.path().string();
    const std::string names =
        outputOf({"export", "2", "allo", "15", "--seed", "42", "--format", c.format, "--dir", directory});
    const std::string allosaurus = std::string("Allosaurus") + c.extension;
    const std::string rex = std::string("Tyrannosaurus Rex") + c.extension;
    EXPECT_EQ(names, directory + "/" + allosaurus + "\n" + directory + "/" + rex + "\n");
    EXPECT_EQ(scratch.files(), (std::vector<std::string>{allosaurus, rex})) << c.format;
    EXPECT_EQ(scratch.file(rex), outputOf({"sheet", "2", "15", "--seed", "42", "--format", c.format})) << c.format;
  }
}

TEST(EncounterTable, RowsAreTheFirstElevenAnimalsOfTheStream) {
  const json table = json::parse(outputOf({"encounter", "12", "--table", "--seed", "99", "--format", "json"}));
  const json animals =
      json::parse(outputOf({"encounter", "12", "--count", "11", "--seed", "99", "--format", "json"}));
  EXPECT_EQ(table["seed"], 99);
  EXPECT_EQ(table["habitat"], "Shoreline, Coast");
  ASSERT_EQ(table["rows"].size(), 11u);
  for (std::size_t i = 0; i < 11; ++i) {
    const json& row = table["rows"][i];
    const json& animal = animals[i];
    EXPECT_EQ(row["roll"], i + 2);
    EXPECT_EQ(row["name"], animal["name"]);
    EXPECT_EQ(row["weight_kg"], animal["weight_kg"]);
    EXPECT_EQ(row["number_met"], animal["animal"]["number_met"]);
    EXPECT_EQ(row["damage_highest"], animal["attack"]["rolls"].back()["damage"]);
  }
}

TEST(EncounterTable, EveryTableFormatShowsTheElevenRows) {
  const std::string text = outputOf({"encounter", "5", "--table", "--seed", "42"});
  EXPECT_EQ(text.substr(0, text.find('\n')), "Habitat 5: Grassland, Savanna, seed 42");
  EXPECT_EQ(countOf(text, "\n"), 13u);  // caption, headings, eleven rows
  const std::string markdown = outputOf({"encounter", "5", "--table", "--seed", "42", "--format", "markdown"});
  EXPECT_EQ(countOf(markdown, "\n|"), 13u);  // headings, the delimiter row, eleven rows
  const std::string html = outputOf({"encounter", "5", "--table", "--seed", "42", "--format", "html"});
  EXPECT_EQ(countOf(html, "<tr>"), 12u);
}

// The attack row of a JSON sheet: its label and the damage of every roll.
bool hasAttackRow(const std::string& text, const json& sheet) {
  std::vector<int> damages;
  for (const json& roll : sheet["attack"]["rolls"]) damages.push_back(roll["damage"]);
  return bestiary::testing::hasAttackRow(text, sheet["attack"]["label"], damages);
}

// Exported pages printed by a real browser: one page a creature, holding its
// name and its attack row; an animal stream prints one page each.
TEST(HtmlPrinted, EachExportedSheetFillsOnePage) {
  if (!bestiary::testing::chromiumInstalled()) GTEST_SKIP() << "chromium is not installed";
  ScratchDirectory scratch;
  const std::string directory = scratch.path().string();
  // The dinosaur with the longest description, and a three-dice attack table.
  for (const char* entry : {"tyrannosaurus", "brontosaurus"}) {
    outputOf({"export", "2", entry, "--seed", "42", "--format", "html", "--dir", directory});
    const json sheet = json::parse(outputOf({"sheet", "2", entry, "--seed", "42", "--format", "json"}));
    const std::vector<std::string> pages =
        bestiary::testing::printedPages(scratch.path() / (sheet["name"].get<std::string>() + ".html"));
    ASSERT_EQ(pages.size(), 1u) << entry;
    EXPECT_TRUE(bestiary::testing::holdsWords(pages[0], sheet["name"])) << pages[0];
    EXPECT_TRUE(hasAttackRow(pages[0], sheet)) << pages[0];
  }
  const std::string animals = (scratch.path() / "animals.html").string();
  outputOf({"encounter", "3", "--count", "3", "--seed", "5", "--format", "html", "-o", animals});
  const json sheets = json::parse(outputOf({"encounter", "3", "--count", "3", "--seed", "5", "--format", "json"}));
  const std::vector<std::string> pages = bestiary::testing::printedPages(animals);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_TRUE(bestiary::testing::holdsWords(pages[i], sheets[i]["name"])) << pages[i];
    EXPECT_TRUE(hasAttackRow(pages[i], sheets[i])) << pages[i];
  }
}

}  // namespace
}  // namespace bestiary::cli
