/*
 * Checks the order, capacity and wrapping of the key ring, and the text form of keys with and
 * without a character.
 */
#include "console/key_queue.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(KeyQueue, HoldsFifteenKeysInOrderAndDropsTheSixteenth) {
  KeyQueue keys;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.push(Key{static_cast<std::uint8_t>('a' + i), 0}));
  EXPECT_FALSE(keys.push(Key{'z', 0}));
  EXPECT_EQ(keys.size(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keys.pop(), (Key{static_cast<std::uint8_t>('a' + i), 0}));
  EXPECT_FALSE(keys.pop().has_value());
}

TEST(KeyQueue, WrapsAroundTheRing) {
  KeyQueue keys;
  // The 40 rounds pass 80 keys through 16 slots, so both indices go round the ring five times.
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(keys.push(Key{static_cast<std::uint8_t>(round), 1}));
    ASSERT_TRUE(keys.push(Key{static_cast<std::uint8_t>(round), 2}));
    EXPECT_EQ(keys.pop(), (Key{static_cast<std::uint8_t>(round), 1}));
    EXPECT_EQ(keys.pop(), (Key{static_cast<std::uint8_t>(round), 2}));
  }
  EXPECT_TRUE(keys.empty());
  keys.push(Key{'x', 0});
  keys.clear();
  EXPECT_TRUE(keys.empty());
}

TEST(KeyQueue, KeyText) {
  EXPECT_EQ(keyText(Key{'q', 16}), "q");
  // kUp is 72, the code of 'H'; the explicit length keeps the leading zero byte in the expected
  // text.
  EXPECT_EQ(keyText(Key{0, scan::kUp}), std::string("\0H", 2));
  EXPECT_EQ(keyText(Key{0, scan::kF1}), std::string("\0;", 2));
}

}  // namespace
}  // namespace bestiary
