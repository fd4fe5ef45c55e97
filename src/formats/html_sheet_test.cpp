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

TEST(HtmlSheet, PageIsSelfContainedAndEscaped) {
  const std::string html = testing::streamed(openHtmlStream, {sampleSheet(), sampleSheet("Second")});
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_EQ(html.find("url("), std::string::npos);
  EXPECT_EQ(html.find("@import"), std::string::npos);
  EXPECT_NE(html.find("<h1>Grey &lt;Wolf&gt; | Pack &amp; \xc3\xbc" "ber</h1>"), std::string::npos);
  EXPECT_NE(html.find("the alpha &lt;leads&gt; &amp; the rest"), std::string::npos);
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
  std::ofstream(page) << testing::streamed(openHtmlStream, sheets);
  const std::vector<std::string> pages = testing::printedPages(page);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_NE(pages[i].find(sheets[i].name), std::string::npos) << "page " << i + 1;
    EXPECT_TRUE(hasAttackRow(pages[i], sheets[i])) << "page " << i + 1 << ":\n" << pages[i];
  }
}

}  // namespace
}  // namespace bestiary
