#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/test_run.h"
#include "files/test_scratch_directory.h"
#include "formats/html_sheet.h"
#include "formats/test_printed_page.h"
#include "formats/test_sample_sheet.h"

// HTML sheets printed to PDF by a real browser (headless chromium) and read
// back with poppler; skipped where chromium is absent.

namespace bestiary {
namespace {

using nlohmann::json;
using testing::sampleSheet;

auto htmlOn(Paper paper) {
  return [paper](ByteSink sink) { return openHtmlStream(std::move(sink), StreamOptions{42, false, paper}); };
}

// The attack row of a sheet: its label and the damage of every roll.
bool hasAttackRow(const std::string& text, const Sheet& sheet) {
  std::vector<int> damages;
  for (const SheetAttackRoll& roll : sheet.attackRolls) damages.push_back(static_cast<int>(roll.damage.shown));
  return testing::hasAttackRow(text, sheet.attackLabel, damages);
}

// The attack row of a JSON sheet.
bool hasAttackRow(const std::string& text, const json& sheet) {
  std::vector<int> damages;
  for (const json& roll : sheet["attack"]["rolls"]) damages.push_back(roll["damage"]);
  return testing::hasAttackRow(text, sheet["attack"]["label"], damages);
}

// Every sheet fills exactly one page, even with a description longer than
// any in the catalogue.
TEST(HtmlSheetPrinted, OnePagePerSheetHoldingNameAndAttackRow) {
  if (!testing::chromiumInstalled()) GTEST_SKIP() << "chromium is not installed";
  const testing::ScratchDirectory directory;

  std::vector<Sheet> sheets{sampleSheet("Longwinded"), sampleSheet("Threedice"), sampleSheet("Onedie")};
  while (sheets[0].description.size() < 2000) sheets[0].description += " A long and winding description of it.";
  sheets[1].attackDice = 3;
  sheets[1].attackLabel = "Claws";
  sheets[1].attackRolls.clear();
  for (int roll = 3; roll <= 18; ++roll) sheets[1].attackRolls.push_back({static_cast<float>(roll), testing::shownAs(roll * 2.0f)});
  sheets[2].attackDice = 1;
  sheets[2].attackLabel = "Crush";
  sheets[2].attackRolls.clear();
  for (int roll = 1; roll <= 6; ++roll) sheets[2].attackRolls.push_back({static_cast<float>(roll), testing::shownAs(roll + 10.0f)});
  sheets[2].animal.reset();

  const std::filesystem::path page = directory.path() / "sheets.html";
  std::ofstream(page) << testing::streamed(htmlOn(Paper::a4), sheets);
  const std::vector<std::string> pages = testing::printedPages(page);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(testing::printedPageSize(page).find("(A4)"), std::string::npos) << testing::printedPageSize(page);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_NE(pages[i].find(sheets[i].name), std::string::npos) << "page " << i + 1;
    EXPECT_TRUE(hasAttackRow(pages[i], sheets[i])) << "page " << i + 1 << ":\n" << pages[i];
    EXPECT_TRUE(testing::holdsWords(pages[i], "seed 42")) << "page " << i + 1;
  }
}

// Letter paper prints on Letter pages, one box per wound mark still there.
TEST(HtmlSheetPrinted, LetterPaperAndOneBoxPerMark) {
  if (!testing::chromiumInstalled()) GTEST_SKIP() << "chromium is not installed";
  const testing::ScratchDirectory directory;
  const std::filesystem::path page = directory.path() / "letter.html";
  std::ofstream(page) << testing::streamed(htmlOn(Paper::letter), {sampleSheet()});
  const std::vector<std::string> pages = testing::printedPages(page);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(testing::printedPageSize(page).find("612 x 792"), std::string::npos) << testing::printedPageSize(page);
  std::size_t boxes = 0;
  for (auto at = pages[0].find("\u2610"); at != std::string::npos; at = pages[0].find("\u2610", at + 1)) ++boxes;
  EXPECT_EQ(boxes, 28u) << pages[0];
}

std::string outputOf(const std::vector<std::string>& arguments) {
  const auto result = cli::testing::run(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.err.empty()) << result.err;
  return result.out;
}

// Pages the commands export: one page a creature, holding its name and its
// attack row; an animal stream prints one page each.
TEST(HtmlPrinted, EachExportedSheetFillsOnePage) {
  if (!testing::chromiumInstalled()) GTEST_SKIP() << "chromium is not installed";
  const testing::ScratchDirectory scratch;
  const std::string directory = scratch.path().string();
  // The dinosaur with the longest description, and a three-dice attack table.
  for (const char* entry : {"tyrannosaurus", "brontosaurus"}) {
    outputOf({"export", "2", entry, "--seed", "42", "--format", "html", "--dir", directory});
    const json sheet = json::parse(outputOf({"sheet", "2", entry, "--seed", "42", "--format", "json"}));
    const std::vector<std::string> pages =
        testing::printedPages(scratch.path() / (sheet["name"].get<std::string>() + ".html"));
    ASSERT_EQ(pages.size(), 1u) << entry;
    EXPECT_TRUE(testing::holdsWords(pages[0], sheet["name"])) << pages[0];
    EXPECT_TRUE(hasAttackRow(pages[0], sheet)) << pages[0];
  }
  const std::string animals = (scratch.path() / "animals.html").string();
  outputOf({"encounter", "3", "--count", "3", "--seed", "5", "--format", "html", "-o", animals});
  const json sheets = json::parse(outputOf({"encounter", "3", "--count", "3", "--seed", "5", "--format", "json"}));
  const std::vector<std::string> pages = testing::printedPages(animals);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_TRUE(testing::holdsWords(pages[i], sheets[i]["name"])) << pages[i];
    EXPECT_TRUE(hasAttackRow(pages[i], sheets[i])) << pages[i];
  }
}

}  // namespace
}  // namespace bestiary
