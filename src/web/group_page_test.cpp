/*
 * Asks a Site for group, booklet, table and sheet pages and looks for literal pieces of HTML in
 * the answers. Some tests fetch addresses that must agree, such as a group and the sheets of its
 * individuals, or a booklet page and its download, and compare the parts cut out by tickRows,
 * sheetSections or printedCover. Expected links are written as they stand in the page, with their
 * ampersands escaped, while the addresses passed to get are plain.
 */
#include "web/group_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/html_sheet.h"
#include "formats/sheet_legend.h"
#include "sources/test_fixed_clock.h"
#include "web/site.h"

namespace bestiary::web {
namespace {

const testing::FixedClock kNoon(12 * 3600);

// Builds a new Site for each request, so no two answers share one. Its Paper::a4 is why pages
// asked for without a paper show a4 in their links and commands.
WebResponse get(const std::string& target) { return Site({}, std::nullopt, Paper::a4, kNoon).respond({"GET", target}); }

// Gives the first header whose name matches exactly, case included. A missing header gives an
// empty text, which then fails the checks for a prefix such as "inline; ".
std::string header(const WebResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return {};
}

// Counts without overlap, stepping on by the length of the part, which therefore must not be empty
// or the search would stay in place.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
  return found;
}

// Each group of boxes to tick in a page, in order, as HTML.
std::vector<std::string> tickRows(const std::string& page) {
  std::vector<std::string> rows;
  const std::string open = "<span class=\"ticks\"";
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    // A row ends at the first closing span after it opens, so this holds as long as the boxes
    // contain no span of their own.
    rows.push_back(page.substr(at, page.find("</span>", at) - at));
  }
  return rows;
}

TEST(GroupPage, BadGroupsAndBookletsAreAnsweredWith400NamingTheValidValues) {
  struct Case {
    const char* target;
    const char* message;
  };
  // Sizes 0 and 51 lie just outside the range 1-50, and entry 18 just past the 17 of set 2. The
  // messages are matched as HTML, with quotes and ampersands escaped. The one ending in "<" also
  // checks that the sentence stops there, unlike the booklet's, which goes on about set 7.
  const Case cases[] = {
      {"/group?seed=1&set=2&entry=1", "size is a whole number 1-50"},
      {"/group?seed=1&profile=777777", "size is a whole number 1-50"},
      {"/group?seed=1&set=2&entry=1&size=51", "size &quot;51&quot; is not valid; it is a whole number 1-50"},
      {"/group?seed=1&set=2&entry=1&size=0", "whole number 1-50"},
      {"/group?seed=1&set=2&entry=18&size=2", "whole number 1-17"},
      {"/group?seed=1&set=9&entry=1&size=2", "sets are 1-6<"},
      {"/group?seed=1&habitat=16&animal=1", "habitat &quot;16&quot; is not valid"},
      {"/group?seed=1&habitat=5", "&quot;animal&quot; is missing"},
      {"/group?seed=1&profile=77777G&size=2", "a group is of set=N&amp;entry=N, habitat=N&amp;animal=N or profile=CODE"},
      {"/group?seed=1", "a group is of set=N"},
      {"/group?seed=1&set=2&entry=1&size=2&format=doc", "format of a group is one of text, json, markdown, html"},
      {"/group?seed=1&set=2&entry=1&size=2&format=text&download=2", "download is 1 or left out"},
      {"/booklet?seed=1", "a booklet is of set=N or habitat=N"},
      {"/booklet?seed=1&set=2&format=json", "format of a booklet is html or markdown"},
      {"/booklet?seed=1&set=7", "sets are 1-6 (set 7, the animal encounters: see the habitats)"},
      {"/booklet?seed=1&habitat=0", "habitat &quot;0&quot; is not valid"},
  };
  for (const Case& bad : cases) {
    const WebResponse response = get(bad.target);
    EXPECT_EQ(response.status, 400) << bad.target;
    // Prints the body on failure, so the message actually given can be read beside the one
    // expected.
    EXPECT_NE(response.body.find(bad.message), std::string::npos) << bad.target << "\n" << response.body;
  }
}

// Individual i is the sheet after i-1 rerolls: its boxes are those of that
// sheet's page, box for box.
TEST(GroupPage, EachIndividualHasTheWoundBoxesOfItsSheetAfterItsRerolls) {
  const WebResponse page = get("/group?seed=42&set=2&entry=1&size=3");
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(count(page.body, "<section class=\"individual\""), 3u);
  const std::vector<std::string> rows = tickRows(page.body);
  // Runs on through all three individuals: the rows of the group page must be those of the three
  // sheets laid end to end.
  std::size_t at = 0;
  for (int rerolls = 0; rerolls < 3; ++rerolls) {
    EXPECT_NE(page.body.find("(--rerolls " + std::to_string(rerolls) + ")"), std::string::npos);
    const std::vector<std::string> own =
        tickRows(get("/sheet?seed=42&set=2&entry=1&rerolls=" + std::to_string(rerolls)).body);
    // Without this, a sheet page with no boxes would compare nothing and pass.
    ASSERT_FALSE(own.empty());
    for (const std::string& row : own) {
      // Stops the test before the index runs past the rows when the group page has too few.
      ASSERT_LT(at, rows.size());
      EXPECT_EQ(rows[at++], row) << "individual " << rerolls + 1;
    }
  }
  // Catches the opposite case, rows left over that belong to none of the sheets.
  EXPECT_EQ(at, rows.size());
  // Every box starts disabled: only the page's script makes it tickable.
  EXPECT_EQ(count(page.body, "class=\"tick\" disabled"), count(page.body, "class=\"tick\""));
  EXPECT_NE(page.body.find("aria-label=\"minor wound 1 of "), std::string::npos);
}

TEST(GroupPage, LinksItsDownloadsAndShowsTheCommandOfItsPrint) {
  const WebResponse page = get("/group?seed=42&profile=7A3F21&size=4&paper=letter");
  ASSERT_EQ(page.status, 200);
  // The request names a paper, so the links, the hidden field and the command must all carry
  // letter. In the links the paper comes last, after format and download, as groupAddress writes
  // them.
  for (const char* part :
       {"<code>bestiary profile 7A3F21 --group 4 --format html --paper letter --seed 42</code>",
        "href=\"/group?seed=42&amp;profile=7A3F21&amp;size=4&amp;format=text&amp;paper=letter\"",
        "href=\"/group?seed=42&amp;profile=7A3F21&amp;size=4&amp;format=markdown&amp;download=1&amp;paper=letter\"",
        "href=\"/group?seed=42&amp;profile=7A3F21&amp;size=4&amp;format=json&amp;download=1&amp;paper=letter\"",
        "href=\"/group?seed=42&amp;profile=7A3F21&amp;size=4&amp;format=html&amp;download=1&amp;paper=letter\"",
        "name=\"profile\" value=\"7A3F21\"", "name=\"paper\" value=\"letter\"", "id=\"size\" name=\"size\"",
        "data-clear hidden>Clear marks</button>"}) {
    EXPECT_NE(page.body.find(part), std::string::npos) << part;
  }
  // No link may offer a format that the address itself refuses with 400 for a group.
  EXPECT_EQ(page.body.find("format=doc"), std::string::npos);
  const WebResponse text = get("/group?seed=42&profile=7A3F21&size=4&format=text");
  EXPECT_EQ(text.contentType, "text/plain; charset=utf-8");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(header(text, "Content-Disposition").rfind("inline; ", 0), 0u);
  // The document carries the command that writes it again.
  EXPECT_NE(text.body.find("bestiary profile 7A3F21 --group 4 --seed 42"), std::string::npos);
  const WebResponse html = get("/group?seed=42&profile=7A3F21&size=4&format=html&paper=letter");
  // HTML comes as an attachment even though the address has no download=1, where text above comes
  // inline.
  EXPECT_EQ(header(html, "Content-Disposition").rfind("attachment; ", 0), 0u);
  EXPECT_NE(html.body.find("bestiary profile 7A3F21 --group 4 --format html --paper letter --seed 42"),
            std::string::npos);
}

TEST(GroupPage, AnAnimalWithoutASizeIsMetByItsNumberMetHeldToFifty) {
  const WebResponse seven = get("/group?seed=42&habitat=5&animal=3");
  ASSERT_EQ(seven.status, 200);
  EXPECT_EQ(count(seven.body, "<section class=\"individual\""), 7u);  // "large group 7"
  // The command keeps --group without a number, since the address gave no size; writing 7 there
  // would turn the number met into a chosen size.
  EXPECT_NE(seven.body.find("<code>bestiary encounter 5 --animal 3 --group --format html --paper a4 --seed 42</code>"),
            std::string::npos);
  const WebResponse capped = get("/group?seed=2&habitat=15&animal=7");
  EXPECT_EQ(count(capped.body, "<section class=\"individual\""), 50u);
  // The page has to say that two of the 52 are left out, not just stop at 50.
  EXPECT_NE(capped.body.find("Number met 52, the group holds the first 50."), std::string::npos);
}

TEST(GroupPage, EveryRowOfTheTableLinksItsAnimalsSheetAndGroup) {
  const WebResponse table = get("/table?seed=42&habitat=5");
  ASSERT_EQ(table.status, 200);
  // Two dice give eleven results, 2 to 12, and places count from 1: roll 2 is place 1 and roll 12
  // is place 11.
  for (int roll = 2; roll <= 12; ++roll) {
    const std::string place = std::to_string(roll - 1);
    EXPECT_NE(table.body.find("href=\"/animal?seed=42&amp;habitat=5&amp;place=" + place + "\" aria-label=\"Sheet, roll " +
                              std::to_string(roll) + "\""),
              std::string::npos)
        << roll;
    EXPECT_NE(table.body.find("href=\"/group?seed=42&amp;habitat=5&amp;animal=" + place + "\""), std::string::npos)
        << roll;
  }
  EXPECT_NE(table.body.find("href=\"/booklet?seed=42&amp;habitat=5&amp;paper=a4\""), std::string::npos);
  EXPECT_NE(get("/set?seed=42&set=3").body.find("href=\"/booklet?seed=42&amp;set=3&amp;paper=a4\""), std::string::npos);
}

// The sheets of a page or document, from the first to the last section.
std::string sheetSections(const std::string& html, const std::string& end) {
  const std::size_t first = html.find("<section class=\"sheet\"");
  // The end is searched for from the first sheet on, so an earlier match cannot cut the text
  // short. With no sheet the result is empty.
  return first == std::string::npos ? "" : html.substr(first, html.find(end, first) - first);
}

// A booklet's printed cover: from its first page to its first sheet.
std::string printedCover(const std::string& html) {
  const std::size_t first = html.find("<section class=\"page\">");
  // Stops where the first sheet begins, so the cover and the sheets can be compared apart.
  return first == std::string::npos ? "" : html.substr(first, html.find("<section class=\"sheet\"", first) - first);
}

TEST(GroupPage, ABookletPagePrintsTheSheetsOfItsDownloadAndShowsItsCommand) {
  const WebResponse page = get("/booklet?seed=42&set=2&paper=letter");
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<code>bestiary export 2 --booklet --format html --paper letter --seed 42</code></footer>"),
            std::string::npos);
  EXPECT_NE(page.body.find("href=\"/sheet?seed=42&amp;set=2&amp;entry=17\">Velocitaptor</a>"), std::string::npos);
  const std::string download = "/booklet?seed=42&set=2&paper=letter&format=html&download=1";
  // The same address is used twice: escaped to find its link in the page, and plain to fetch the
  // document.
  EXPECT_NE(page.body.find("href=\"" + htmlText(download) + "\" download>HTML</a>"), std::string::npos);
  const WebResponse saved = get(download);
  EXPECT_NE(header(saved, "Content-Disposition").find("filename=\"2-Dinosaurs.html\""), std::string::npos);
  EXPECT_NE(saved.body.find("size: letter"), std::string::npos);
  // Seventeen sheets, one per entry of set 2, which also shows that the comparison below is not
  // between two empty texts.
  EXPECT_EQ(count(saved.body, "<section class=\"sheet\""), 17u);
  // The two ends differ because the page closes its main element after the sheets, while the
  // downloaded document runs on to the end of its body.
  EXPECT_EQ(sheetSections(page.body, "</main>"), sheetSections(saved.body, "</body>"));
  EXPECT_NE(printedCover(page.body).find("<h2>Contents</h2>"), std::string::npos);
  EXPECT_EQ(printedCover(page.body), printedCover(saved.body));
  const WebResponse table = get("/booklet?seed=42&habitat=5");
  const std::string tableDownload = get("/booklet?seed=42&habitat=5&format=html").body;
  EXPECT_EQ(sheetSections(table.body, "</main>"), sheetSections(tableDownload, "</body>"));
  EXPECT_EQ(printedCover(table.body), printedCover(tableDownload));
  EXPECT_NE(table.body.find("<code>bestiary encounter 5 --table --booklet --format html --paper a4 --seed 42</code>"),
            std::string::npos);
  const WebResponse markdown = get("/booklet?seed=42&habitat=5&format=markdown");
  EXPECT_EQ(markdown.contentType, "text/plain; charset=utf-8");
  // The Markdown command has no --paper, unlike the HTML one above.
  EXPECT_NE(markdown.body.find("bestiary encounter 5 --table --booklet --format markdown --seed 42"), std::string::npos);
}

TEST(GroupPage, TheSheetPageCarriesTheLegendOnScreenAndInPrint) {
  const std::string page = get("/sheet?seed=42&set=2&entry=1").body;
  // Counts the legend as a whole block, so both copies must match htmlSheetLegend character for
  // character.
  EXPECT_EQ(count(page, std::string(htmlSheetLegend())), 2u);
  // Checks the terms one by one as well, since the count alone would not notice a term that the
  // HTML legend leaves out.
  for (const LegendTerm& term : sheetLegend()) {
    EXPECT_NE(page.find(htmlText(std::string(term.text))), std::string::npos) << term.term;
  }
}

}  // namespace
}  // namespace bestiary::web
