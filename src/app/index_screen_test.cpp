/*
 * Drives the index screen with scripted keys and reads back the rows: the first number picks a set
 * at the menu, the second is the entry made on the list. The last test instead calls
 * printCountLine directly on a bare TextScreen. row() drops trailing blanks while screen() keeps
 * them, so padding up to the right edge is compared through screen().
 */
#include "app/index_screen.h"

#include <gtest/gtest.h>

#include "app/test_session.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

using testing::TestSession;

// One list entry as printIndex lays it out: the number, the name padded to width and a separating
// blank. The name must already be cut to width, or the subtraction wraps round.
std::string cell(const std::string& number, const std::string& name, std::size_t width) {
  return number + name + std::string(width - name.size(), ' ') + " ";
}

TEST(IndexScreen, ShortSetIsListedInTwoDoubleSpacedColumns) {
  TestSession session;
  EXPECT_FALSE(session.run("2\r"));
  EXPECT_EQ(session.row(1), " DINOSAURS");
  EXPECT_EQ(session.row(2), "");
  // Two cells of 4 + 31 + 1 columns take 72 of the 80, which leaves 8 blanks.
  EXPECT_EQ(session.screen()[2],
            cell("  1.", "Allosaurus", 31) + cell("  2.", "Ankylosaurus", 31) + std::string(8, ' '));
  EXPECT_EQ(session.row(4), "");
  EXPECT_EQ(session.row(5), cell("  3.", "Brontosaurus", 31) + "  4.Ceratosaurus");
  // With a blank row after each pair, pair n stands on row 2n + 1, so 15 and 16, the eighth pair,
  // are on row 17.
  EXPECT_EQ(session.row(17), cell(" 15.", "Tyrannosaurus Rex", 31) + " 16.Utahraptor");
  EXPECT_EQ(session.row(19), " 17.Velocitaptor");
  EXPECT_EQ(session.row(20), "");
  EXPECT_EQ(session.row(23), "");
  EXPECT_EQ(session.screen()[22].substr(0, 1), " ");
}

TEST(IndexScreen, LargeSetIsListedInFourColumnsWithNamesCutToFifteen) {
  TestSession session;
  EXPECT_FALSE(session.run("3\r"));
  EXPECT_EQ(session.row(1), " EARTH ANIMALS");
  // Four cells of 4 + 15 + 1 columns fill all 80, and the next four names still follow on the very
  // next row.
  EXPECT_EQ(session.screen()[2], cell("  1.", "Alligator", 15) + cell("  2.", "Baboon", 15) +
                                     cell("  3.", "Badger", 15) + cell("  4.", "Barracuda, Grea", 15));
  EXPECT_EQ(session.screen()[3], cell("  5.", "Bat", 15) + cell("  6.", "Black Bear", 15) +
                                     cell("  7.", "Brown Bear", 15) + cell("  8.", "Grizzly Bear", 15));
  EXPECT_EQ(session.row(12), cell(" 37.", "Lion", 15) + cell(" 38.", "Piranha", 15) + cell(" 39.", "Puma", 15) +
                                 " 40.Rhinoceros");
  EXPECT_EQ(session.row(13), cell(" 41.", "Shark, great wh", 15) + cell(" 42.", "Shark, medium", 15) +
                                 cell(" 43.", "Tiger", 15) + " 44.Wild Boar");
  EXPECT_EQ(session.row(14), cell(" 45.", "Wolf", 15) + " 46.Wolverine");
}

TEST(IndexScreen, SetTitlesAreShownInCapitals) {
  const std::pair<const char*, const char*> cases[] = {
      {"1\r", " PERRY RHODAN"},
      {"4\r", " PREHISTORIC ANIMALS (ICE AGE)"},
      {"5\r", " FANTASY ANIMALS"},
      {"6\r", " SPACE 1889 (MARS)"},
  };
  for (const auto& [keys, title] : cases) {
    TestSession session;
    session.run(keys);
    EXPECT_EQ(session.row(1), title) << keys;
  }
}

TEST(IndexScreen, EntryPicksTheCreatureByRoundingHalfToEven) {
  // 2.5 tells the rules apart: rounding halves up would give 3, Brontosaurus. 2.6 shows that the
  // fraction is not simply cut off.
  const std::pair<const char*, const char*> cases[] = {
      {"2\r2.6\r", "Brontosaurus"},
      {"2\r2.5\r", "Ankylosaurus"},
      {"2\r1\r", "Allosaurus"},
  };
  for (const auto& [keys, name] : cases) {
    TestSession session;
    session.run(keys);
    EXPECT_NE(session.row(1).find(std::string(name) + " - "), std::string::npos) << keys;
  }
}

TEST(IndexScreen, NumbersThatNameNoCreatureShowTheListAgain) {
  // The set holds 46 creatures. .3 is refused because it rounds to 0, and 46.5 because it is
  // compared with the count before rounding, although it would round to 46.
  for (const char* keys : {"3\r47\r", "3\r-1\r", "3\r.3\r", "3\r46.5\r"}) {
    TestSession session;
    session.run(keys);
    EXPECT_EQ(session.row(1), " EARTH ANIMALS") << keys;
  }
}

TEST(IndexScreen, ZeroRestartsAtTheMenu) {
  TestSession session;
  session.run("3\r0\r");
  // The menu starts with an empty row, so its heading is on row 2.
  EXPECT_EQ(session.row(2), std::string(15, ' ') + " Q U O R V A N E  Bestiary");
}

TEST(IndexScreen, CountLineFollowsTheLoadingList) {
  TextScreen screen;
  printCountLine(screen, 19);
  EXPECT_EQ(utf8Of(screen.rowText(1)).substr(0, 27), "Bisher 19 Tiere eingegeben!");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 1);
}

}  // namespace
}  // namespace bestiary
