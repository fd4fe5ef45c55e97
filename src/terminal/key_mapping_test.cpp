/*
 * Checks the translation of curses key codes and typed characters into PC keys; a Key is written
 * here as character code, then scan code.
 */
#include "terminal/key_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace bestiary {
namespace {

struct FunctionKeyCase {
  int cursesCode;
  Key key;
};

// F1 to F10 run on from 59, so F5 is 59 + 4 = 63 and F10 is 68; F11 and F12 lie outside that run
// at 133 and 134.
TEST(KeyMapping, CursorAndFunctionKeysGiveTheirScanCodes) {
  const FunctionKeyCase cases[] = {
      {KEY_F(1), {0, 59}},  {KEY_F(5), {0, 63}},  {KEY_F(10), {0, 68}}, {KEY_HOME, {0, 71}},
      {KEY_UP, {0, 72}},    {KEY_PPAGE, {0, 73}}, {KEY_LEFT, {0, 75}},  {KEY_RIGHT, {0, 77}},
      {KEY_END, {0, 79}},   {KEY_DOWN, {0, 80}},  {KEY_NPAGE, {0, 81}}, {KEY_IC, {0, 82}},
      {KEY_DC, {0, 83}},    {KEY_F(11), {0, 133}}, {KEY_F(12), {0, 134}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyOfFunctionKey(c.cursesCode), c.key) << "curses code " << c.cursesCode;
  }
}

TEST(KeyMapping, KeypadEnterAndBackspaceAreCharacters) {
  EXPECT_EQ(keyOfFunctionKey(KEY_ENTER), (Key{13, 0}));
  EXPECT_EQ(keyOfFunctionKey(KEY_BACKSPACE), (Key{8, 0}));
}

TEST(KeyMapping, UnknownKeysStillGiveAKeyButResizeDoesNot) {
  // KEY_SUSPEND has no case of its own and ends in the empty key. The ASSERT stops the test before
  // an optional without a value is dereferenced.
  const std::optional<Key> unknown = keyOfFunctionKey(KEY_SUSPEND);
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->code, 0);
  EXPECT_EQ(keyOfFunctionKey(KEY_RESIZE), std::nullopt);
  EXPECT_EQ(keyOfFunctionKey(KEY_MOUSE), std::nullopt);
}

TEST(KeyMapping, ControlCharactersAsThePcSendsThem) {
  EXPECT_EQ(keyOfCharacter(127), (Key{8, 0}));  // DEL from the Backspace key
  EXPECT_EQ(keyOfCharacter(8), (Key{8, 0}));    // ^H
  EXPECT_EQ(keyOfCharacter(U'\r'), (Key{13, 0}));
  EXPECT_EQ(keyOfCharacter(U'\n'), (Key{13, 0}));
  // Tab and Escape need no translation and pass through as codes below 128.
  EXPECT_EQ(keyOfCharacter(U'\t'), (Key{9, 0}));
  EXPECT_EQ(keyOfCharacter(27), (Key{27, 0}));
}

TEST(KeyMapping, PrintableCharactersAreTheirCodePageCodes) {
  EXPECT_EQ(keyOfCharacter(U'a'), (Key{'a', 0}));
  EXPECT_EQ(keyOfCharacter(U' '), (Key{' ', 0}));
  EXPECT_EQ(keyOfCharacter(U'~'), (Key{'~', 0}));
  // Above 127 the position in the upper half gives the code: ä is at index 4, so 128 + 4 = 132.
  EXPECT_EQ(keyOfCharacter(U'ä'), (Key{132, 0}));
  EXPECT_EQ(keyOfCharacter(U'ß'), (Key{225, 0}));
  EXPECT_EQ(keyOfCharacter(U'│'), (Key{179, 0}));
  EXPECT_EQ(keyOfCharacter(U'€'), std::nullopt);  // not in the code page
}

}  // namespace
}  // namespace bestiary
