/*
 * Checks the screen model through its public calls alone: each test writes text or moves the
 * position, then reads back cells, row texts and the position. The cases centre on the edges where
 * rules meet, such as column 80, row 24 against row 25, and the limits of accepted arguments.
 * Faults are compared by their number.
 */
#include "console/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

std::string trimmed(std::string row) {
  // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string
  // is erased and the result is empty.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// GoogleTest builds a new fixture for each test, so every test begins with a screen in its
// start-up state.
class TextScreenTest : public ::testing::Test {
 protected:
  void at(int row, int column) { screen.setPrintPosition(row, column); }
  void expectPosition(int row, int column) {
    EXPECT_EQ(screen.row(), row);
    EXPECT_EQ(screen.column(), column);
  }
  TextScreen screen;
};

TEST_F(TextScreenTest, StartsBlankWithStandardColours) {
  expectPosition(1, 1);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.paletteColour(0), 0xFF000000u);
  EXPECT_EQ(screen.paletteColour(15), 0xFFFFFFFFu);
  screen.setPaletteEntry(1, 0xFFFFFFFF);
  // Index 255 is accepted without effect, while 256 and -1 are refused.
  screen.setPaletteEntry(255, 0);
  EXPECT_EQ(screen.paletteColour(1), 0xFFFFFFFFu);
  EXPECT_EQ(testing::faultRaisedBy([&] { screen.setPaletteEntry(256, 0); }), 5);
  EXPECT_EQ(testing::faultRaisedBy([&] { screen.setPaletteEntry(-1, 0); }), 5);
}

TEST_F(TextScreenTest, StoresCharactersWithTheCurrentColours) {
  screen.setColours(0, 1);
  screen.writeScreen("Ab", false);
  EXPECT_EQ(screen.cell(1, 1), (Cell{'A', 0, 1}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{'b', 0, 1}));
  // The neighbouring cell keeps 7 on 0: setColours affects later writes, not cells already on the
  // screen.
  EXPECT_EQ(screen.cell(1, 3), (Cell{' ', 7, 0}));
  screen.clearScreen();
  EXPECT_EQ(screen.cell(1, 1), (Cell{' ', 0, 1}));
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 0, 1}));
  expectPosition(1, 1);
}

// The 80th character wraps at once because a line end is requested, and that wrap counts as the
// line end. A second one would put the position on row 3.
TEST_F(TextScreenTest, FullRowWithLineEndTakesOneRow) {
  screen.writeScreen(std::string(80, 'x'), true);
  expectPosition(2, 1);
  EXPECT_FALSE(screen.lineEndPending());
}

TEST_F(TextScreenTest, FullRowInPiecesTakesOneRow) {
  for (int piece = 0; piece < 4; ++piece) screen.writeScreen(std::string(20, 'a' + piece), piece == 3);
  expectPosition(2, 1);
  EXPECT_EQ(screen.rowText(1), std::string(20, 'a') + std::string(20, 'b') + std::string(20, 'c') +
                                   std::string(20, 'd'));
  EXPECT_EQ(trimmed(screen.rowText(2)), "");
}

TEST_F(TextScreenTest, HeldBackWrapGivesExactlyOneLineEnd) {
  screen.writeScreen(std::string(80, 'x'), false);
  expectPosition(1, 80);
  EXPECT_TRUE(screen.lineEndPending());
  // An empty write without a line end is no output, so the wrap stays held back; the empty write
  // with one then uses it up.
  screen.writeScreen("", false);
  EXPECT_TRUE(screen.lineEndPending());
  screen.writeScreen("", true);
  expectPosition(2, 1);
  screen.writeScreen("next", false);
  EXPECT_EQ(trimmed(screen.rowText(2)), "next");
}

TEST_F(TextScreenTest, HeldBackWrapContinuesOnTheNextRow) {
  screen.writeScreen(std::string(80, 'x'), false);
  screen.writeScreen("yz", false);
  EXPECT_EQ(trimmed(screen.rowText(2)), "yz");
  expectPosition(2, 3);
}

TEST_F(TextScreenTest, EightyOneCharactersWrapTheLastOne) {
  screen.writeScreen(std::string(80, 'x') + "y", false);
  EXPECT_EQ(screen.cell(2, 1).code, 'y');
  expectPosition(2, 2);
}

TEST_F(TextScreenTest, LineEndOnRow24ScrollsAndLeavesRow25) {
  at(1, 1);
  screen.writeScreen("first", true);
  screen.writeScreen("second", false);
  // Row 25 is written while the region is still rows 1-24, so the scroll caused by "bottom" must
  // pass it by.
  at(25, 1);
  screen.writeScreen("status", false);
  at(24, 1);
  screen.writeScreen("bottom", true);
  expectPosition(24, 1);
  EXPECT_EQ(trimmed(screen.rowText(1)), "second");
  EXPECT_EQ(trimmed(screen.rowText(23)), "bottom");
  EXPECT_EQ(trimmed(screen.rowText(24)), "");
  EXPECT_EQ(trimmed(screen.rowText(25)), "status");
}

TEST_F(TextScreenTest, FitRuleMovesATextThatDoesNotFit) {
  // 70 + 15 - 1 is 84, past column 80, so printText moves the whole text down. The same text
  // through writeScreen is split, 11 characters on row 6 and 4 on row 7.
  at(3, 70);
  screen.printText(std::string(15, 'f'), false);
  EXPECT_EQ(trimmed(screen.rowText(3)), "");
  EXPECT_EQ(trimmed(screen.rowText(4)), std::string(15, 'f'));

  at(6, 70);
  screen.writeScreen(std::string(15, 'w'), false);
  EXPECT_EQ(screen.rowText(6).substr(69), std::string(11, 'w'));
  EXPECT_EQ(trimmed(screen.rowText(7)), std::string(4, 'w'));

  at(9, 1);
  screen.printText(std::string(100, 'l'), false);  // at column 1 it simply wraps
  EXPECT_EQ(screen.rowText(9), std::string(80, 'l'));
}

TEST_F(TextScreenTest, ControlCodes) {
  std::vector<std::chrono::milliseconds> pauses;
  screen.onPause = [&](std::chrono::milliseconds duration) { pauses.push_back(duration); };
  // The tab fills columns 3 to 8, so c lands in column 9; the bell then pauses without moving the
  // position.
  screen.writeScreen("ab\tc\a", false);
  expectPosition(1, 10);
  EXPECT_EQ(screen.cell(1, 9).code, 'c');
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0], std::chrono::milliseconds(250));

  // Codes 13 and 10 each make a full line end, so d and e start rows 2 and 3.
  screen.writeScreen("\rd\ne", false);
  EXPECT_EQ(screen.cell(2, 1).code, 'd');
  EXPECT_EQ(screen.cell(3, 1).code, 'e');

  // From 3,2 the codes lead to 4,2, then columns 3, 4 and back to 3, where g is stored; the last
  // code goes up from 4,4 to 3,4.
  screen.writeScreen("\x1F\x1C\x1C\x1Dg\x1E", false);  // down, right, right, left
  EXPECT_EQ(screen.cell(4, 3).code, 'g');
  expectPosition(3, 4);

  screen.writeScreen("\vh", false);
  EXPECT_EQ(screen.cell(1, 1).code, 'h');
  screen.writeScreen("\f", false);
  EXPECT_EQ(trimmed(screen.rowText(1)), "");
  expectPosition(1, 1);
}

// The tab fills columns 78 to 80 and wraps because z follows. The wrap ends the tab, so z takes
// column 1 and not column 9.
TEST_F(TextScreenTest, TabAtTheEndOfTheRowWraps) {
  at(2, 78);
  screen.writeScreen("\tz", false);
  EXPECT_EQ(screen.cell(3, 1).code, 'z');
}

TEST_F(TextScreenTest, NextZone) {
  struct Case {
    int startColumn;
    int row;
    int column;
  };
  for (const Case& c : {Case{16, 2, 29}, Case{1, 2, 15}, Case{60, 2, 80}, Case{57, 2, 80}, Case{43, 2, 57}}) {
    at(2, c.startColumn);
    screen.nextZone();
    EXPECT_EQ(screen.row(), c.row) << c.startColumn;
    EXPECT_EQ(screen.column(), c.column) << c.startColumn;
  }
  // With a wrap held back, nextZone only makes that line end and writes no spaces.
  at(5, 80);
  screen.writeScreen("x", false);
  screen.nextZone();
  expectPosition(6, 1);
}

TEST_F(TextScreenTest, SpaceRunDependsOnTheColumnOutsideChannelStatements) {
  // 100 % 80 leaves 20 spaces; inside a channel statement the count is not reduced.
  EXPECT_EQ(screen.spaceRun(100), std::string(20, ' '));
  EXPECT_EQ(screen.spaceRun(100, true), std::string(100, ' '));
  at(1, 75);
  EXPECT_EQ(screen.spaceRun(10), "\r" + std::string(4, ' '));
  EXPECT_EQ(screen.spaceRun(6), std::string(6, ' '));
  EXPECT_EQ(screen.spaceRun(10, true), std::string(10, ' '));
  EXPECT_EQ(screen.spaceRun(-3), "");
  EXPECT_EQ(screen.spaceRun(-32768, true), "");
  EXPECT_EQ(testing::faultRaisedBy([&] { screen.spaceRun(32768); }), 7);
  EXPECT_EQ(testing::faultRaisedBy([&] { screen.spaceRun(-32769, true); }), 7);
}

TEST_F(TextScreenTest, PrintPositionLimits) {
  screen.writeScreen(std::string(80, 'x'), false);
  at(23, 1);
  EXPECT_FALSE(screen.lineEndPending());
  at(25, 80);
  expectPosition(25, 80);
  for (auto [row, column] : {std::pair{0, 1}, std::pair{26, 1}, std::pair{1, 0}, std::pair{1, 81}}) {
    EXPECT_EQ(testing::faultRaisedBy([&] { screen.setPrintPosition(row, column); }), 5) << row << "," << column;
  }
  // None of the refused calls may have moved the position.
  expectPosition(25, 80);
}

TEST_F(TextScreenTest, RegionOfRow25AloneBlanksItOnLineEnd) {
  at(24, 1);
  screen.writeScreen("kept", false);
  at(25, 1);
  screen.writeScreen("old", false);
  screen.setRegion(25, 25);
  // With the region cut to row 25, row 24 is no longer open to the print position.
  EXPECT_EQ(testing::faultRaisedBy([&] { screen.setPrintPosition(24, 1); }), 5);
  screen.setPrintPosition(25, 1);
  screen.lineEnd();
  expectPosition(25, 1);
  EXPECT_EQ(trimmed(screen.rowText(25)), "");
  EXPECT_EQ(trimmed(screen.rowText(24)), "kept");
}

TEST_F(TextScreenTest, RestoreBringsBackCellsAndPosition) {
  screen.writeScreen("abc", false);
  const TextScreen::Snapshot before = screen.snapshot();
  // Starting at column 4, the 200 characters fill 77 columns of row 1, all of row 2 and 43 of row
  // 3, so restore has to undo several rows.
  screen.writeScreen(std::string(200, 'z'), true);
  screen.restore(before);
  expectPosition(1, 4);
  EXPECT_EQ(trimmed(screen.rowText(1)), "abc");
  EXPECT_EQ(trimmed(screen.rowText(2)), "");
}

}  // namespace
}  // namespace bestiary
