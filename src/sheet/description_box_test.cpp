/*
 * Checks how a description is broken into lines, justified and framed. Most cases go through
 * printDescriptionBox and compare the caught box; some call justifiedLines directly, which shows
 * the lines at 77 characters, before the box drops one trailing space to fit its width of 76. The
 * last line of a text is left unjustified and only padded in the box.
 */
#include "sheet/description_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/test_sheet_output.h"
#include "sheet/test_sheet_rows.h"
#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

using testing::spaces;

const std::string kTop = "┌──────────────────────────────────────────────────────────────────────────────┐";
const std::string kBottom = "└──────────────────────────────────────────────────────────────────────────────┘";

// The file lines of a box around the given rows.
std::vector<std::string> box(const std::vector<std::string>& rows) {
  std::vector<std::string> lines = {kTop};
  for (const std::string& row : rows) lines.push_back("│ " + row + " │");
  lines.push_back(kBottom);
  // The bottom rule of the box ends its line, so lines() returns an empty entry after it.
  lines.push_back("");
  return lines;
}

std::vector<std::string> writtenBox(const std::string& text) {
  testing::FileCatcher file;
  printDescriptionBox(file, text);
  return file.lines();
}

// The first line has 76 characters and its space, so nothing is added. The second has 74 with its
// space, and the 3 missing blanks go to its first three gaps.
TEST(DescriptionBox, JustifiesEveryLineButTheLast) {
  const std::string text =
      "The creature lives in dense forest and hunts at dusk. It avoids open ground, climbs well, and "
      "attacks from above when it can. Young ones stay with the mother for a year.";
  EXPECT_EQ(writtenBox(text),
            box({"The creature lives in dense forest and hunts at dusk. It avoids open ground,",
                 "climbs  well,  and  attacks from above when it can. Young ones stay with the",
                 "mother for a year." + spaces(58)}));
}

TEST(DescriptionBox, LaterPassesWidenAlreadyWidenedGapsByTwo) {
  // The first line breaks after 72 characters and needs five more spaces.
  const std::string text = std::string(60, 'x') + " " + std::string(10, 'y') + " " + std::string(20, 'z');
  // The first pass makes both gaps 2 wide and leaves 3 blanks. The second gives 2 to the first gap
  // and the last one to the gap at the line's end: 4 and 3.
  EXPECT_EQ(justifiedLines(text),
            (std::vector<std::string>{std::string(60, 'x') + spaces(4) + std::string(10, 'y') + spaces(3),
                                      std::string(20, 'z')}));
  EXPECT_EQ(writtenBox(text), box({std::string(60, 'x') + spaces(4) + std::string(10, 'y') + spaces(2),
                                   std::string(20, 'z') + spaces(56)}));
}

TEST(DescriptionBox, ARunOfSpacesGrowsAsAWholeInEachPass) {
  // Gaps of 1, 2, 1 and 1 spaces with 65 to share: every pass doubles each
  // gap from the left, so the double gap takes twice the share of the others.
  const std::string text = "aa a  b aaa " + std::string(70, 'c');
  // After three passes the gaps are 8, 16, 8 and 8 with 30 blanks left. The fourth pass adds 8, 16
  // and the remaining 6, so the last gap stays at 8.
  EXPECT_EQ(justifiedLines(text), (std::vector<std::string>{"aa" + spaces(16) + "a" + spaces(32) + "b" + spaces(14) +
                                                                "aaa" + spaces(8),
                                                            std::string(70, 'c')}));
}

TEST(DescriptionBox, SingleRowIsFilledToTheBoxWidth) {
  EXPECT_EQ(writtenBox("Grazes."), box({"Grazes." + spaces(69)}));
  EXPECT_EQ(writtenBox(std::string(76, 'a')), box({std::string(76, 'a')}));
}

// Only a text longer than 77 characters is broken, so this one is its own last line, which is
// padded up to 76 but not shortened.
TEST(DescriptionBox, SingleRowOf77CharactersIsWrittenAsItStands) {
  const std::string text = std::string(38, 'a') + " " + std::string(38, 'b');
  const std::vector<std::string> lines = writtenBox(text);
  EXPECT_EQ(lines, box({text}));
  EXPECT_EQ(lines[1].size(), std::string("│ " + text + " │").size());  // 81 characters wide
}

// The box drops a trailing space from justified lines only. Here it counts as text: 17 characters
// and 59 blanks.
TEST(DescriptionBox, TrailingSpaceOfTheTextStays) {
  EXPECT_EQ(writtenBox("Grazes in herds. "), box({"Grazes in herds. " + spaces(59)}));
}

TEST(DescriptionBox, BreakOnADoubleSpaceStartsTheNextLineWithASpace) {
  // Words fill 76 characters; characters 77 and 78 are spaces.
  std::string first;
  for (int i = 0; i < 12; ++i) first += "abcde ";
  first += "wxyz";
  ASSERT_EQ(first.size(), 76u);
  const std::string text = first + "  next words";
  // The first of the two spaces is character 77 and ends the full line; the second opens the next
  // one, since leading spaces are not skipped.
  EXPECT_EQ(writtenBox(text), box({first, " next words" + spaces(65)}));
}

// Without a space the cut comes at 76 rather than 77, because there is no trailing space for the
// box to drop: 76 + 76 + 48 = 200.
TEST(DescriptionBox, TextWithoutSpacesIsCutAtTheBoxWidth) {
  const std::string text(200, 'x');
  EXPECT_EQ(justifiedLines(text),
            (std::vector<std::string>{std::string(76, 'x'), std::string(76, 'x'), std::string(48, 'x')}));
  EXPECT_EQ(writtenBox(text),
            box({std::string(76, 'x'), std::string(76, 'x'), std::string(48, 'x') + spaces(28)}));
}

TEST(DescriptionBox, LongWordAfterASpaceBreaksAtThatSpace) {
  const std::string text = "Big " + std::string(100, 'x');
  // The gap after "Big" is the only one, so it takes all 73 missing blanks and becomes 74 wide;
  // the box drops one of them.
  EXPECT_EQ(writtenBox(text), box({"Big" + spaces(73), std::string(76, 'x'), std::string(24, 'x') + spaces(52)}));
}

TEST(DescriptionBox, LineTableHoldsTwoHundredLines) {
  EXPECT_EQ(justifiedLines(std::string(199 * 76 + 77, 'x')).size(), 200u);
  // A text of 201 lines fits no line table.
  EXPECT_EQ(testing::faultRaisedBy([] { justifiedLines(std::string(200 * 76 + 78, 'x')); }),
            fault::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace bestiary
