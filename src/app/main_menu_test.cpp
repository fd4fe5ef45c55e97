/*
 * Plays scripted keys through a whole program run and compares the screen left at the end. Choices
 * are typed with their Return key, as a user would type them. Each test starts a fresh session, so
 * the rows come from its own script alone.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "app/test_session.h"

namespace bestiary {
namespace {

using testing::TestSession;

const std::string kIndent(15, ' ');

TEST(MainMenu, ShowsTitleKeysAndTheSevenSetsRowByRow) {
  TestSession session;
  EXPECT_FALSE(session.run(""));
  const std::vector<std::string> expected = {
      "",
      kIndent + " Q U O R V A N E  Bestiary",
      "",
      "      (SPACE) = Reroll Stats, (P) = Create a DOC, Any other (KEY) = NEXT",
      "",
      "",
      kIndent + " 1. Perry Rhodan",
      "",
      kIndent + " 2. Dinosaurs",
      "",
      kIndent + " 3. Earth Animals",
      "",
      kIndent + " 4. Prehistoric Animals",
      "",
      kIndent + " 5. Mythical Animals",
      "",
      kIndent + " 6. Space 1889",
      "",
      kIndent + " 7. Traveller (animal encounters from FIRST IN)",
      "",
      "",
      kIndent + " ?",
      "",
      "",
      "",
  };
  // Rows count from 1 and the vector from 0: row 22, the prompt, is expected[21].
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(session.row(row), expected[row - 1]) << "row " << row;
  // row() comes without trailing blanks, so the blank after the question mark is checked on the
  // raw screen: 15 + 3 = 18 columns.
  EXPECT_EQ(session.screen()[21].substr(0, 18), kIndent + " ? ");
}

TEST(MainMenu, EmptyEntryLoadsTheDinosaurs) {
  TestSession session;
  EXPECT_FALSE(session.run("\r"));
  EXPECT_EQ(session.row(1), " DINOSAURS");
}

TEST(MainMenu, ChoicesOutsideTheListLoadTheFirstSetWithoutTitle) {
  for (const char* choice : {"8\r", "-1\r", "2.5\r"}) {
    TestSession session;
    EXPECT_FALSE(session.run(choice));
    EXPECT_EQ(session.row(1), "") << choice;
    EXPECT_EQ(session.row(3).substr(0, 8), "  1.Blue") << choice;
  }
}

TEST(MainMenu, RestartShowsTheSameMenuAgain) {
  TestSession first;
  first.run("");
  TestSession again;
  // The 0 typed at the list restarts; comparing whole screens shows that nothing of the first pass
  // stays behind.
  again.run("2\r0\r");
  EXPECT_EQ(again.screen(), first.screen());
}

TEST(MainMenu, QuitAsksForOneMoreKeyAndEndsWithStatusZero) {
  TestSession session;
  // Set 2, entry 1, q on the sheet, then x as the one more key.
  EXPECT_EQ(session.run("2\r1\rqx"), 0);
  EXPECT_EQ(session.row(25), "Press any key to continue");
}

}  // namespace
}  // namespace bestiary
