#include "text/utf8_text.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(Utf8Text, TakesOnlyWellFormedSequences) {
  const struct {
    std::string text;
    std::size_t length;
  } cases[] = {
      {"a", 1},
      {"\xC3\xA9", 2},                // é
      {"\xE2\x82\xAC", 3},            // €
      {"\xF0\x9F\x90\xBA", 4},        // U+1F43A
      {"\xF4\x8F\xBF\xBF", 4},        // U+10FFFF, the last code
      {"\xC0\xAF", 0},                // "/" overlong
      {"\xC1\xBF", 0},                // overlong
      {"\xE0\x80\xAF", 0},            // "/" overlong in three bytes
      {"\xF0\x80\x80\xAF", 0},        // and in four
      {"\xED\xA0\x80", 0},            // a surrogate
      {"\xF4\x90\x80\x80", 0},        // beyond U+10FFFF
      {"\xF5\x80\x80\x80", 0},
      {"\xFF", 0},
      {"\x80", 0},                    // a stray continuation byte
      {"\xC3", 0},                    // cut short
      {"\xE2\x82", 0},
      {"\xE2\x28\xAC", 0},            // a bad continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(utf8SequenceLength(c.text, 0), c.length) << testing::PrintToString(c.text);
  EXPECT_EQ(utf8SequenceLength("ab", 2), 0u);
}

TEST(Utf8Text, EscapesWhatATerminalWouldObey) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"Wolf é €", "Wolf é €"},
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {"\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},  // retitles the window
      {"\x1B[2J", "\\x1B[2J"},                     // clears the screen
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x7F", "\\x7F"},
      {"\xC2\x9B" "2J", "\\u009B2J"},  // the C1 control CSI
      {"\xC2\xA0", "\xC2\xA0"},        // no control
      {"\x9B" "2J", "\\x9B2J"},        // CSI as a lone byte, not UTF-8
      {"\xC0\xAF", "\\xC0\\xAF"},
  };
  for (const auto& c : cases) EXPECT_EQ(printableText(c.text), c.shown) << testing::PrintToString(c.text);
}

TEST(Utf8Text, CutsAtACharacterWithAnEllipsis) {
  EXPECT_EQ(shortenedText("wolf", 4), "wolf");
  EXPECT_EQ(shortenedText("wolves", 4), "wolv...");
  EXPECT_EQ(shortenedText("ééééé", 2), "éé...");
  EXPECT_EQ(shortenedText("\xFF\xFF\xFF", 2), "\xFF\xFF...");
  EXPECT_EQ(shortenedText(std::string(3'000'000, 'x'), 40).size(), 43u);
}

TEST(Utf8Text, NamesTheCodeOfACharacter) {
  EXPECT_EQ(codePointText("A"), "U+0041");
  EXPECT_EQ(codePointText(std::string(1, '\0')), "U+0000");
  EXPECT_EQ(codePointText("é"), "U+00E9");
  EXPECT_EQ(codePointText("€uro"), "U+20AC");
  EXPECT_EQ(codePointText("\U0001F43A"), "U+1F43A");
  EXPECT_EQ(codePointText("\xC3"), "");
}

}  // namespace
}  // namespace bestiary
