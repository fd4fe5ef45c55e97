/*
 * Checks the HTML of card booklets, sheet booklets and group cards by searching it for exact
 * pieces of markup and counting them. The helpers build a cover with numbered contents, collect
 * the written bytes in one string and cut that string into printed pages. The expected page counts
 * follow from four cells to a page, the cover and the legend taking theirs ahead of the creatures.
 * The streamed booklet and the one-call form are also compared byte for byte.
 */
#include "formats/card_booklet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/booklet.h"
#include "formats/html_sheet.h"
#include "formats/sheet_legend.h"
#include "formats/test_sample_sheet.h"

namespace bestiary {
namespace {

using testing::sampleSheet;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

BookletCover coverOf(std::size_t count, const std::string& frontMatter = "") {
  BookletCover cover;
  cover.title = "Set 9 Wolves";
  cover.rollAgain = "bestiary export 9 --booklet --format html --layout cards --seed 42";
  cover.contentsCount = count;
  // The counter lives in the closure, so a new cover starts at Wolf 1 while a used one would go on
  // from its last name; each booklet therefore gets its own coverOf call. The expected contents
  // lines end in "Wolf 1</a>", so they match only if the trailing blanks are trimmed.
  cover.nextContentsName = [n = 0]() mutable { return "Wolf " + std::to_string(++n) + "   "; };
  cover.frontMatter = frontMatter;
  return cover;
}

// The sheets are copies of one sample, so the cards can be told apart only by their creature ids,
// which is what the tests look for.
std::string cardBooklet(std::size_t count, bool legend, const std::string& frontMatter = "") {
  const std::vector<Sheet> sheets(count, sampleSheet());
  std::string html;
  writeCardBooklet([&html](std::string_view piece) { html += piece; }, sheets,
                   StreamOptions{42, true, Paper::a4, legend, Layout::cards}, coverOf(count, frontMatter));
  return html;
}

// The pages of a booklet: what each <section class="cards"> holds.
std::vector<std::string> pagesOf(const std::string& html) {
  std::vector<std::string> pages;
  for (auto at = html.find("<section class=\"cards\">"); at != std::string::npos;
       at = html.find("<section class=\"cards\">", at + 1)) {
    // A page's text stops at the first closing section tag, so it is complete only as long as no
    // cell holds a section of its own.
    pages.push_back(html.substr(at, html.find("</section>", at) - at));
  }
  return pages;
}

// Four cells a page: the cover and the legend, then the cards; each linked
// from its contents line, the legend once.
TEST(CardBooklet, FourCellsAPageCoverAndLegendFirst) {
  const std::string html = cardBooklet(7, true);
  const std::vector<std::string> pages = pagesOf(html);
  ASSERT_EQ(pages.size(), 3u);  // 2 + 7 cells
  // The class l goes with cells of the left column and t with cells of the top row. The cover,
  // cell 1, has both, the legend beside it only t, creature 1 below the cover only l, and creature
  // 2 neither.
  EXPECT_EQ(countOf(pages[0], "<div class=\"cell cover l t\"><h1>Set 9 Wolves</h1>"), 1u);
  EXPECT_EQ(countOf(pages[0], "<div class=\"cell t\"><dl class=\"legend\">"), 1u);
  EXPECT_EQ(countOf(pages[0], "<article class=\"cell card l\" id=\"creature-1\">"), 1u);
  EXPECT_EQ(countOf(pages[0], "<article class=\"cell card\" id=\"creature-2\">"), 1u);
  EXPECT_EQ(countOf(pages[1], "<article"), 4u);
  // Creature 3 is the fifth cell and opens the second page, where the position classes start
  // afresh. Creature 7 is the ninth and stands alone on the third.
  EXPECT_EQ(countOf(pages[1], "<article class=\"cell card l t\" id=\"creature-3\">"), 1u);
  EXPECT_EQ(countOf(pages[2], "<article class=\"cell card l t\" id=\"creature-7\">"), 1u);
  EXPECT_EQ(countOf(html, "<dl class=\"legend\">"), 1u);
  for (int i = 1; i <= 7; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(countOf(html, "<li><a href=\"#creature-" + n + "\">Wolf " + n + "</a></li>"), 1u) << n;
  }
  EXPECT_NE(html.find("height: 276mm"), std::string::npos);
  // The closing text is 11 + 8 + 8 = 27 characters long, so finding it at size - 27 proves that
  // nothing follows it.
  EXPECT_EQ(html.rfind("</section>\n</body>\n</html>\n"), html.size() - 27);
}

TEST(CardBooklet, WithoutTheLegendTheCardsMoveUp) {
  const std::string html = cardBooklet(3, false);
  const std::vector<std::string> pages = pagesOf(html);
  // The cover and three cards fill one page exactly. Creature 1 moves into the second cell, where
  // the legend would stand, hence t without l.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(countOf(html, "class=\"legend\""), 0u);
  EXPECT_EQ(countOf(pages[0], "<article class=\"cell card t\" id=\"creature-1\">"), 1u);
}

// The 2D6 table makes the cover as wide as the page; contents too long for
// a cell take pages of their own before the cards.
TEST(CardBooklet, TheCoverWidensForTheTableAndTakesPagesWhenLong) {
  const std::string table = "<h1>Habitat 5</h1><table><tr><td>2</td></tr></table>";
  // The wide cover counts as two cells and fills the top row, which pushes the legend to the left
  // of the second row: l without t. The 14 cells need four pages, the last holding two.
  const std::vector<std::string> withTable = pagesOf(cardBooklet(11, true, table));
  ASSERT_EQ(withTable.size(), 4u);  // 2 + 1 + 11 cells
  EXPECT_NE(withTable[0].find("<div class=\"cell cover wide t\">"), std::string::npos);
  EXPECT_NE(withTable[0].find("</ol>" + table + "</div>"), std::string::npos);
  EXPECT_NE(withTable[0].find("<div class=\"cell l\"><dl class=\"legend\">"), std::string::npos);

  // With the cover on pages of its own, which pagesOf passes over, 81 cells remain: 20 full pages
  // and one more.
  const std::string longContents = cardBooklet(80, true);
  EXPECT_EQ(longContents.find("<div class=\"cell cover"), std::string::npos);
  EXPECT_LT(longContents.find("<section class=\"page\"><h1>Set 9 Wolves</h1>"), longContents.find("<section class=\"cards\">"));
  EXPECT_EQ(pagesOf(longContents).size(), 21u);  // the legend and 80 cards
}

// The booklets of the format table choose their layout by the options, and
// the stream gives what the one call gives.
TEST(CardBooklet, TheHtmlBookletIsCardsWhenAskedFor) {
  const std::vector<Sheet> sheets{sampleSheet(), sampleSheet("Second")};
  const StreamOptions cards{42, true, Paper::letter, true, Layout::cards};
  std::string streamed;
  const auto booklet = openHtmlBooklet([&](std::string_view piece) { streamed += piece; }, cards, coverOf(2));
  for (const Sheet& sheet : sheets) booklet->add(sheet);
  booklet->finish();
  std::string called;
  writeCardBooklet([&](std::string_view piece) { called += piece; }, sheets, cards, coverOf(2));
  EXPECT_EQ(streamed, called);
  EXPECT_EQ(countOf(streamed, "<article"), 2u);
  EXPECT_NE(streamed.find("height: 258mm"), std::string::npos);

  // The same opener without a layout in its options has to fall back to whole sheets and write no
  // card.
  std::string sheetsLayout;
  const auto plain = openHtmlBooklet([&](std::string_view piece) { sheetsLayout += piece; },
                                     StreamOptions{42, true, Paper::letter, true}, coverOf(2));
  for (const Sheet& sheet : sheets) plain->add(sheet);
  plain->finish();
  EXPECT_EQ(countOf(sheetsLayout, "<article"), 0u);
  EXPECT_EQ(countOf(sheetsLayout, "<section class=\"sheet\""), 2u);
}

// Title, contents and table share one page before the sheets.
TEST(HtmlBooklet, TitleContentsAndTableShareThePage) {
  std::string html;
  const auto booklet = openHtmlBooklet([&](std::string_view piece) { html += piece; },
                                       StreamOptions{42, true, Paper::a4, true},
                                       coverOf(1, "<h1>Habitat 5</h1><table></table>"));
  booklet->add(sampleSheet());
  booklet->finish();
  EXPECT_EQ(countOf(html, "<section class=\"page\">"), 1u);
  EXPECT_NE(html.find("<section class=\"page\"><h1>Set 9 Wolves</h1><p>Seed 42</p><p>Rolled again with <code>"),
            std::string::npos);
  EXPECT_NE(html.find("<h2>Contents</h2><ol><li><a href=\"#creature-1\">Wolf 1</a></li></ol><h1>Habitat 5</h1>"
                      "<table></table></section>\n<section class=\"sheet\" id=\"creature-1\">"),
            std::string::npos);
}

// The legend shares the group's cell here instead of taking one, so seven individuals make eight
// cells: three cards on the first page and four on the second.
TEST(GroupCards, OneCellForTheGroupThenACardPerIndividual) {
  SheetGroup group;
  for (int i = 0; i < 7; ++i) {
    Sheet sheet = sampleSheet();
    // Different rerolls show that each heading takes its own individual's value: place 1 has 0,
    // place 7 has 6.
    sheet.origin.rerolls = i;
    group.individuals.push_back(sheet);
  }
  group.seed = 42;
  group.note = "Number met 80, the group holds the first 50.";
  group.rollAgain = "bestiary encounter 5 --animal 2 --group 7 --format html --layout cards --seed 42";
  group.layout = Layout::cards;
  const std::string html = groupHtml(group);
  const std::vector<std::string> pages = pagesOf(html);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0].find("<div class=\"cell cover l t\"><h1>"), std::string::npos);
  EXPECT_NE(pages[0].find("a group of 7</h1>"), std::string::npos);
  EXPECT_NE(pages[0].find(group.note), std::string::npos);
  EXPECT_NE(pages[0].find(group.rollAgain), std::string::npos);
  EXPECT_EQ(countOf(html, "<dl class=\"legend\">"), 1u);
  EXPECT_EQ(countOf(pages[0], "<article"), 3u);
  EXPECT_EQ(countOf(pages[1], "<article"), 4u);
  EXPECT_NE(html.find("</h2><p>1. 89A300 (--rerolls 0)</p>"), std::string::npos);
  EXPECT_NE(html.find("</h2><p>7. 89A300 (--rerolls 6)</p>"), std::string::npos);
  // Each card has 1 + 10 + 9 + 8 = 28 empty boxes, 196 for the seven. A box in the group's cell
  // would upset the sum.
  EXPECT_EQ(countOf(html, "\u2610"), 7u * (1 + 10 + 9 + 8));

  group.legend = false;
  EXPECT_EQ(countOf(groupHtml(group), "class=\"legend\""), 0u);
}

}  // namespace
}  // namespace bestiary
