/*
 * Checks how many boxes a number of marks gives, and that appending them in runs yields the same
 * text as adding them one by one.
 */
#include "formats/wound_boxes.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(WoundBoxes, OneBoxForEachMarkBegun) {
  EXPECT_EQ(woundBoxCount(-2), 0u);
  EXPECT_EQ(woundBoxCount(0), 0u);
  EXPECT_EQ(woundBoxCount(0.5f), 1u);
  EXPECT_EQ(woundBoxCount(3), 3u);
  EXPECT_EQ(woundBoxCount(40), 40u);
}

// Counts around a run's length, where whole runs and the rest meet.
TEST(WoundBoxes, PiecesAreTakenWholeRunsThenTheRest) {
  for (const std::size_t count : {0u, 1u, 15u, 16u, 17u, 32u, 33u}) {
    std::string expected;
    for (std::size_t i = 0; i < count; ++i) expected += " \u2610";
    std::string out = "<";
    // A piece is four bytes, a blank and the box's three in UTF-8; kBoxRun's pieces below lack the
    // blank and take three.
    appendPieces(out, kSpacedBoxRun, 4, count);
    EXPECT_EQ(out, "<" + expected) << count;
    expected.clear();
    for (std::size_t i = 0; i < count; ++i) expected += "\u2610";
    out.clear();
    appendPieces(out, kBoxRun, 3, count);
    EXPECT_EQ(out, expected) << count;
  }
}

}  // namespace
}  // namespace bestiary
