#include "formats/html_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/test_sample_sheet.h"
#include "formats/test_sheet_tables.h"
#include "formats/wound_boxes.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

using testing::Table;

std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// The card's tables as the play sheet's tables say they must read: the
// attributes and the armour row turned into one column of rows, then the hit
// locations, the wound track and the attack row as they are.
std::vector<Table> expectedCardTables(const Sheet& sheet) {
  const std::vector<Table> sheetTables = testing::expectedPlaySheetTables(sheet, testing::PlaySheetStyle::html);
  const Table& attributes = sheetTables[0];
  const Table& armour = sheetTables[1];
  Table stats;
  for (std::size_t i = 0; i < attributes[0].size(); i += 2) {
    stats.push_back({attributes[0][i], attributes[1][i], attributes[1][i + 1]});
  }
  for (std::size_t i = 0; i < armour[0].size(); ++i) stats.push_back({armour[0][i], armour[1][i]});
  return {stats, sheetTables[2], sheetTables[3], sheetTables[5]};
}

// Every number a card shows is the sheet value's, cell by cell: the sample
// with its awkward texts, every built-in creature and many animals.
TEST(HtmlCard, EveryTableCellIsTheSheetValue) {
  for (const Sheet& sheet : testing::sheetsToCompare()) {
    for (const Paper paper : {Paper::a4, Paper::letter}) {
      const std::string html = htmlCard(sheet, CardOptions{42, "", "", paper}, "l t");
      EXPECT_EQ(testing::firstDifference(testing::htmlTables(html), expectedCardTables(sheet)), "")
          << utf8Of(sheet.name);
    }
  }
}

// Each box names its row and place for a screen reader, as the web sheet's do.
TEST(HtmlCard, EachWoundBoxIsNamedForAScreenReader) {
  const std::string html = htmlCard(testing::sampleSheet(), CardOptions{42, "creature-3", "2. 89A300", Paper::a4}, "");
  EXPECT_EQ(countOf(html, "\u2610"), 1u + 10u + 9u + 8u);
  EXPECT_EQ(countOf(html, "role=\"img\""), 1u + 10u + 9u + 8u);
  EXPECT_NE(html.find("aria-label=\"minor wound 1 of 10\">\u2610</span> <span role=\"img\" aria-label=\"minor wound 2 of 10\""),
            std::string::npos);
  EXPECT_NE(html.find("aria-label=\"serious wound 8 of 8\""), std::string::npos);
  EXPECT_NE(html.find("aria-label=\"armor wound 1 of 1\""), std::string::npos);
  EXPECT_NE(html.find("<article class=\"cell card\" id=\"creature-3\"><h2>Grey &lt;Wolf&gt; | Pack &amp; \xc3\xbc"
                      "ber - 89A300</h2><p>2. 89A300</p>"),
            std::string::npos);
  EXPECT_NE(html.find("major &gt;5, torso speed 6 m, legs speed 5 m, severe &gt;10, crippled &gt;20 to 27"),
            std::string::npos);
  EXPECT_NE(html.find("<footer>Habitat 5 Grassland, Savanna, animal 2 \xc2\xb7 seed 42</footer>"), std::string::npos);
}

TEST(CardDescription, IsCutAtAWordWithAnEllipsisOnlyWhenTooLong) {
  struct Case {
    std::string description;
    std::size_t room;
    std::string kept;
    bool cut;
  };
  const Case cases[] = {
      {"Hunts in packs.", 15, "Hunts in packs.", false},
      {"Hunts in packs.", 500, "Hunts in packs.", false},
      {"Hunts in packs.", 14, "Hunts in", true},
      {"Hunts in packs.", 11, "Hunts in", true},
      {"Hunts in packs.", 10, "Hunts", true},
      {"Hunts   in packs.", 11, "Hunts", true},
      {"Unbroken", 5, "Un", true},
      {"\xc3\xbc\xc3\xbc\xc3\xbc\xc3\xbc", 6, "\xc3\xbc", true},  // never half a UTF-8 character
      {"Unbroken", 0, "", true},
      {"", 0, "", false},
  };
  for (const Case& c : cases) {
    const CardDescription description = cardDescription(c.description, c.room);
    EXPECT_EQ(description.text, c.kept) << c.description << " in " << c.room;
    EXPECT_EQ(description.cut, c.cut) << c.description << " in " << c.room;
    // What is kept and its ellipsis fit the room.
    if (description.cut) {
      EXPECT_LE(description.text.size() + 3, std::max<std::size_t>(c.room, 3));
    }
  }
}

// A long description is cut to the room, ends in an ellipsis and the card
// says so; the shorter Letter page has less room; a short one stays whole.
TEST(HtmlCard, ALongDescriptionIsCutAndTheCardSaysSo) {
  Sheet sheet = testing::sampleSheet();
  const CardOptions a4{42, "", "", Paper::a4};
  const CardOptions letter{42, "", "", Paper::letter};
  EXPECT_LT(cardDescriptionRoom(sheet, letter), cardDescriptionRoom(sheet, a4));
  // More wound boxes leave less room.
  Sheet moreBoxes = sheet;
  moreBoxes.wounds[1].marks = testing::shownAs(68);
  EXPECT_LT(cardDescriptionRoom(moreBoxes, a4), cardDescriptionRoom(sheet, a4));

  const std::string whole = htmlCard(sheet, a4, "");
  EXPECT_NE(whole.find("the alpha &lt;leads&gt; &amp; the rest follow.</p>"), std::string::npos);
  EXPECT_EQ(whole.find("Description cut"), std::string::npos);

  std::string longText;
  while (longText.size() < 4000) longText += "The pack circles its prey for hours. ";
  sheet.description = longText;
  const std::string cut = htmlCard(sheet, a4, "");
  EXPECT_NE(cut.find("\u2026</p><p class=\"cut\">Description cut; the full text is on the sheet.</p>"),
            std::string::npos);
  const std::size_t start = cut.find("<p class=\"description\">") + 23;
  const std::size_t kept = cut.find("\u2026", start) - start;
  EXPECT_LE(kept, cardDescriptionRoom(sheet, a4));
  EXPECT_GT(kept, cardDescriptionRoom(sheet, a4) / 2);
}

}  // namespace
}  // namespace bestiary
