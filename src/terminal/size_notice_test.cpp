/*
 * These tests pin down when the grid fits and what replaces it when it does not. Fixed sizes check
 * exact rows, columns and wrapping. A sweep over small terminals then checks the rules that hold
 * for every size, with readText joining the lines so that wrapping does not matter.
 */
#include "terminal/size_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bestiary {
namespace {

TEST(SizeNotice, GridNeedsEightyByTwentyFive) {
  EXPECT_TRUE(gridFits(25, 80));
  EXPECT_TRUE(gridFits(50, 200));
  EXPECT_FALSE(gridFits(24, 80));
  EXPECT_FALSE(gridFits(25, 79));
}

// Two lines on 20 rows start at row (20 - 2) / 2 = 9. At 1 x 10 the first wording that fits is
// "Need 80x25", exactly 10 characters, so its column is 0.
TEST(SizeNotice, CentredAndCutToTheTerminal) {
  const auto notice = sizeNotice(20, 60);
  ASSERT_EQ(notice.size(), 2u);
  EXPECT_EQ(notice[1].text, "Please make it at least 80x25.");
  EXPECT_EQ(notice[0].row, 9);
  EXPECT_EQ(notice[1].row, 10);
  EXPECT_EQ(notice[1].column, (60 - 30) / 2);

  const auto narrow = sizeNotice(1, 10);
  ASSERT_EQ(narrow.size(), 1u);
  EXPECT_EQ(narrow[0].text.size(), 10u);
  EXPECT_EQ(narrow[0].column, 0);
  EXPECT_TRUE(sizeNotice(0, 0).empty());
}

// The words of the notice, read line after line.
std::string readText(const std::vector<PlacedText>& notice) {
  std::string text;
  for (const PlacedText& line : notice) text += (text.empty() ? "" : " ") + line.text;
  return text;
}

// At width 20, "The terminal is too" takes 19 characters and " small." would make 26, so the word
// moves down. Four lines on 10 rows start at row 3. At 2 x 12 the longer "Too small:" wording
// needs three lines and is passed over.
TEST(SizeNotice, SmallTerminalsGetTheWholeMessageWrappedBetweenWords) {
  const auto small = sizeNotice(10, 20);
  ASSERT_EQ(small.size(), 4u);
  EXPECT_EQ(small[0], (PlacedText{3, 0, "The terminal is too"}));
  EXPECT_EQ(small[1], (PlacedText{4, 7, "small."}));
  EXPECT_EQ(small[2], (PlacedText{5, 1, "Please make it at"}));
  EXPECT_EQ(small[3], (PlacedText{6, 4, "least 80x25."}));
  EXPECT_EQ(readText(sizeNotice(1, 79)), "The terminal is too small. Please make it at least 80x25.");
  EXPECT_EQ(readText(sizeNotice(2, 12)), "Make it at least 80x25.");

  // Whatever the size, some whole wording is shown, every line on the screen.
  const std::vector<std::string> wordings = {"The terminal is too small. Please make it at least 80x25.",
                                             "Too small: make it at least 80x25.", "Make it at least 80x25.",
                                             "Need 80x25", "80x25"};
  for (int rows = 1; rows <= 30; ++rows) {
    // Five columns is the narrowest width that holds "80x25" whole; below it the text is cut into
    // pieces.
    for (int columns = 5; columns <= 90; ++columns) {
      if (gridFits(rows, columns)) continue;
      const auto notice = sizeNotice(rows, columns);
      const std::string text = readText(notice);
      EXPECT_NE(std::find(wordings.begin(), wordings.end(), text), wordings.end()) << rows << "x" << columns << ": " << text;
      for (std::size_t i = 0; i < notice.size(); ++i) {
        EXPECT_GE(notice[i].column, 0);
        EXPECT_LE(notice[i].column + static_cast<int>(notice[i].text.size()), columns) << rows << "x" << columns;
        EXPECT_EQ(notice[i].row, notice[0].row + static_cast<int>(i));
        EXPECT_LT(notice[i].row, rows);
      }
    }
  }
}

}  // namespace
}  // namespace bestiary
