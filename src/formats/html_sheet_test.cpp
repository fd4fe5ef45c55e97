#include "formats/html_sheet.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/test_sample_sheet.h"

namespace bestiary {
namespace {

using testing::sampleSheet;

TEST(HtmlSheet, PageIsSelfContainedAndEscaped) {
  const std::string html = sheetsToHtml({sampleSheet(), sampleSheet("Second")});
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_EQ(html.find("url("), std::string::npos);
  EXPECT_EQ(html.find("@import"), std::string::npos);
  EXPECT_NE(html.find("<h1>Grey &lt;Wolf&gt; | Pack &amp; \xc3\xbc" "ber</h1>"), std::string::npos);
  EXPECT_NE(html.find("the alpha &lt;leads&gt; &amp; the rest"), std::string::npos);
}

std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The line of the page's text that starts with the label and goes on with
// the damage of every roll, in order.
bool hasAttackRow(const std::string& text, const SheetModel& sheet) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> words = wordsOf(line);
    if (words.size() != sheet.attackRolls.size() + 1 || words[0] != sheet.attackLabel) continue;
    bool all = true;
    for (std::size_t i = 0; i < sheet.attackRolls.size(); ++i) {
      all = all && words[i + 1] == std::to_string(static_cast<int>(sheet.attackRolls[i].damage));
    }
    if (all) return true;
  }
  return false;
}

// Printed by a real browser, every sheet fills exactly one page, even with a
// description longer than any in the catalogue.
TEST(HtmlSheetPrinted, OnePagePerSheetHoldingNameAndAttackRow) {
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) GTEST_SKIP() << "chromium is not installed";
  std::string pattern = (std::filesystem::temp_directory_path() / "html-print-XXXXXX").string();
  const std::filesystem::path directory = ::mkdtemp(pattern.data());

  std::vector<SheetModel> sheets{sampleSheet("Longwinded"), sampleSheet("Threedice"), sampleSheet("Onedie")};
  while (sheets[0].description.size() < 2000) sheets[0].description += " A long and winding description of it.";
  sheets[1].attackDice = 3;
  sheets[1].attackLabel = "Claws";
  sheets[1].attackRolls.clear();
  for (int roll = 3; roll <= 18; ++roll) sheets[1].attackRolls.push_back({static_cast<float>(roll), roll * 2.0f});
  sheets[2].attackDice = 1;
  sheets[2].attackLabel = "Crush";
  sheets[2].attackRolls.clear();
  for (int roll = 1; roll <= 6; ++roll) sheets[2].attackRolls.push_back({static_cast<float>(roll), roll + 10.0f});
  sheets[2].animal.reset();

  const std::filesystem::path page = directory / "sheets.html";
  const std::filesystem::path pdf = directory / "sheets.pdf";
  std::ofstream(page) << sheetsToHtml(sheets);
  run("chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf='" + pdf.string() +
      "' 'file://" + page.string() + "' 2>/dev/null");
  ASSERT_TRUE(std::filesystem::exists(pdf)) << "chromium printed nothing";

  const std::string info = run("pdfinfo '" + pdf.string() + "'");
  const auto pages = info.find("\nPages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(pages + 7)), 3) << info;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const std::string text =
        run("pdftotext -layout -f " + number + " -l " + number + " '" + pdf.string() + "' -");
    EXPECT_NE(text.find(sheets[i].name), std::string::npos) << "page " << number;
    EXPECT_TRUE(hasAttackRow(text, sheets[i])) << "page " << number << ":\n" << text;
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace bestiary
