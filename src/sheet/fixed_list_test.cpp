/*
 * Takes one small list through filling, overflow, reassignment and clearing, and compares its
 * contents through its iterators.
 */
#include "sheet/fixed_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace bestiary {
namespace {

TEST(FixedList, HoldsUpToItsRoomInOrderAndRefusesMore) {
  FixedList<int, 3> list = {7, 8};
  list.push_back(9);
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(list.front(), 7);
  EXPECT_EQ(list.back(), 9);
  // The throw comes before the write, so the refused 10 leaves the three values and the size as
  // they were.
  EXPECT_THROW(list.push_back(10), std::length_error);
  EXPECT_EQ(list.size(), 3u);

  list = {4};
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{4}));
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
}

}  // namespace
}  // namespace bestiary
