#include "formats/html_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/test_scratch_directory.h"
#include "formats/test_printed_page.h"
#include "formats/test_sample_sheet.h"

namespace bestiary {
namespace {

using testing::sampleSheet;

auto htmlOn(Paper paper) {
  return [paper](ByteSink sink) { return openHtmlStream(std::move(sink), StreamOptions{42, false, paper}); };
}

TEST(HtmlSheet, PageIsSelfContainedAndEscaped) {
  const std::string html = testing::streamed(htmlOn(Paper::a4), {sampleSheet(), sampleSheet("Second")});
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_EQ(html.find("url("), std::string::npos);
  EXPECT_EQ(html.find("@import"), std::string::npos);
  EXPECT_NE(html.find("<h1>Grey &lt;Wolf&gt; | Pack &amp; \xc3\xbc" "ber - 89A300</h1>"), std::string::npos);
  EXPECT_NE(html.find("the alpha &lt;leads&gt; &amp; the rest"), std::string::npos);
  EXPECT_NE(html.find("<meta name=\"viewport\" content=\"width=device-width"), std::string::npos);
}

// What a game master plays from: the penalties signed as the sheet prints
// them, the location headings of the wound-effect grid, a box per wound
// mark, and a footer that rolls the creature again.
TEST(HtmlSheet, PlaySheetKeepsSignsHeadingsBoxesAndFooter) {
  Sheet sheet = sampleSheet();
  sheet.hitLocations[0].penalty.text = "- 3";
  sheet.hitLocations[1].penalty.text = "+ 1";
  const std::string html = testing::streamed(htmlOn(Paper::letter), {sheet});
  EXPECT_NE(html.find("<td class=\"n\">- 3</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"n\">+ 1</td>"), std::string::npos);
  for (const char* heading : {"1 = Head", "2 = Arms", "3-5 = Torso", "6 = Legs"}) {
    EXPECT_NE(html.find(heading), std::string::npos) << heading;
  }
  std::size_t boxes = 0;
  for (auto at = html.find("\u2610"); at != std::string::npos; at = html.find("\u2610", at + 1)) ++boxes;
  EXPECT_EQ(boxes, 1u + 10u + 9u + 8u);  // ARMOR, MINOR, WOUNDED, SERIOUS of the sample
  EXPECT_NE(html.find("size: letter"), std::string::npos);
  EXPECT_NE(html.find("Habitat 5 Grassland, Savanna, animal 2 &middot; seed 42"), std::string::npos);
  EXPECT_NE(html.find("bestiary encounter 5 --count 2 --seed 42"), std::string::npos);
}

// The attack row of a sheet: its label and the damage of every roll.
bool hasAttackRow(const std::string& text, const Sheet& sheet) {
  std::vector<int> damages;
  for (const SheetAttackRoll& roll : sheet.attackRolls) damages.push_back(static_cast<int>(roll.damage.shown));
  return testing::hasAttackRow(text, sheet.attackLabel, damages);
}

// Printed by a real browser, every sheet fills exactly one page, even with a
// description longer than any in the catalogue.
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

}  // namespace
}  // namespace bestiary
