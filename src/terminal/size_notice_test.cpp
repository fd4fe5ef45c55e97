#include "terminal/size_notice.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(SizeNotice, GridNeedsEightyByTwentyFive) {
  EXPECT_TRUE(gridFits(25, 80));
  EXPECT_TRUE(gridFits(50, 200));
  EXPECT_FALSE(gridFits(24, 80));
  EXPECT_FALSE(gridFits(25, 79));
}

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

}  // namespace
}  // namespace bestiary
