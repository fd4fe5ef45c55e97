#include "formats/html_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/test_sample_sheet.h"
#include "formats/test_sheet_tables.h"
#include "text/cp437.h"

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
  sheet.hitLocations[0].penalty.value = -3;
  sheet.hitLocations[1].penalty.value = 1;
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

// Every cell of every table reads what the sheet value holds in its place:
// the sample's awkward texts, every built-in creature and many animals.
TEST(HtmlSheet, EveryTableCellIsTheSheetValue) {
  for (const Sheet& sheet : testing::sheetsToCompare()) {
    const std::string html = testing::streamed(htmlOn(Paper::a4), {sheet});
    EXPECT_EQ(testing::firstDifference(testing::htmlTables(html),
                                       testing::expectedPlaySheetTables(sheet, testing::PlaySheetStyle::html)),
              "")
        << utf8Of(sheet.name);
  }
}

TEST(HtmlText, EscapesEachSpecialCharacterWhereverItStands) {
  struct Case {
    std::string utf8;
    std::string html;
  };
  for (const Case& c : {Case{"", ""}, Case{"&", "&amp;"}, Case{"<>", "&lt;&gt;"}, Case{"a\"b'c", "a&quot;b&#39;c"},
                        Case{"\xc3\xbc & \xc3\xbc", "\xc3\xbc &amp; \xc3\xbc"}}) {
    EXPECT_EQ(htmlText(c.utf8), c.html) << c.html;
  }
}

}  // namespace
}  // namespace bestiary
