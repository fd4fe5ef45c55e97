/*
 * Checks the layout and the key handling of the fault box as plain values, with no terminal
 * involved.
 */
#include "terminal/fault_box.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bestiary {
namespace {

TEST(FaultBox, ShowsTitleStepTextQuestionAndButtons) {
  const FaultBoxLayout box = layoutFaultBox(53, "File not found", "Export of the sheet");
  EXPECT_EQ(box.title, "Unhandled Error #53");
  std::string all;
  for (const std::string& row : box.rows) {
    EXPECT_EQ(static_cast<int>(row.size()), box.innerWidth);
    // The bar keeps the rows apart: a text is found only if it lies whole in one row, and
    // positions in `all` give the order of the rows.
    all += row + "|";
  }
  const auto step = all.find("Export of the sheet");
  const auto text = all.find("File not found");
  const auto question = all.find("Continue?");
  ASSERT_NE(step, std::string::npos);
  ASSERT_NE(text, std::string::npos);
  ASSERT_NE(question, std::string::npos);
  EXPECT_LT(step, text);
  EXPECT_LT(text, question);
  const std::string& buttons = box.rows[static_cast<std::size_t>(box.buttonRow)];
  EXPECT_EQ(buttons.substr(static_cast<std::size_t>(box.yesColumn), 7), "[ Yes ]");
  EXPECT_EQ(buttons.substr(static_cast<std::size_t>(box.noColumn), 6), "[ No ]");
  EXPECT_LE(box.width(), 80);
  EXPECT_LE(box.height(), 25);
}

TEST(FaultBox, LongTextsWrapInsideTheScreen) {
  const std::string longStep(150, 'x');
  const FaultBoxLayout box = layoutFaultBox(75, "Path/File access error", longStep);
  // The step asks for 150 + 4 columns and is held to an inner width of 76; the frame adds 2.
  EXPECT_EQ(box.width(), 78);
  int stepCharacters = 0;
  for (const std::string& row : box.rows) {
    EXPECT_EQ(static_cast<int>(row.size()), box.innerWidth);
    stepCharacters += static_cast<int>(std::count(row.begin(), row.end(), 'x'));
  }
  // With 72 characters to a row the step is cut into 72, 72 and 6. No other row contains an x, so
  // the count shows that nothing was lost.
  EXPECT_EQ(stepCharacters, 150);
}

TEST(FaultBox, KeysChooseTheAnswer) {
  const FaultBoxChoice start;
  EXPECT_TRUE(start.yesSelected);
  EXPECT_EQ(reactToKey(start, Key{'n', 0}), (FaultBoxChoice{false, true}));
  EXPECT_EQ(reactToKey(start, Key{'N', 0}), (FaultBoxChoice{false, true}));
  EXPECT_EQ(reactToKey(start, Key{'y', 0}), (FaultBoxChoice{true, true}));
  EXPECT_EQ(reactToKey(start, Key{13, 0}), (FaultBoxChoice{true, true}));

  // Moving decides nothing yet. The choice is passed by value, so `start` and `onNo` can serve
  // again as starting points below.
  const FaultBoxChoice onNo = reactToKey(start, Key{0, scan::kRight});
  EXPECT_EQ(onNo, (FaultBoxChoice{false, false}));
  EXPECT_EQ(reactToKey(onNo, Key{13, 0}), (FaultBoxChoice{false, true}));
  EXPECT_EQ(reactToKey(onNo, Key{0, scan::kLeft}), (FaultBoxChoice{true, false}));
  EXPECT_EQ(reactToKey(start, Key{'\t', 0}), onNo);
  EXPECT_EQ(reactToKey(start, Key{'x', 0}), start);
  EXPECT_EQ(reactToKey(start, Key{27, 0}), start);
}

}  // namespace
}  // namespace bestiary
