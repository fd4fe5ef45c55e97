/*
 * Feeds bursts of characters through an EscapeFilter and compares what is left as typed. The
 * two-argument typedFrom() ends its burst with endOfSequences() but leaves the filter's state for
 * the next one; the one-argument form starts with a fresh filter.
 */
#include "terminal/escape_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary {
namespace {

// What a burst of input leaves as typed characters.
std::u32string typedFrom(std::u32string_view input, EscapeFilter& filter) {
  std::vector<char32_t> typed;
  for (const char32_t character : input) filter.take(character, typed);
  filter.endOfSequences(typed);
  return {typed.begin(), typed.end()};
}

std::u32string typedFrom(std::u32string_view input) {
  EscapeFilter filter;
  return typedFrom(input, filter);
}

// An x behind a sequence has to survive, which shows that swallowing stops exactly at the
// sequence's end.
TEST(EscapeFilter, SequencesThatNameNoKeyAreDroppedAndTheRestIsTyped) {
  const struct {
    const char* what;
    std::u32string input;
    std::u32string typed;
  } cases[] = {
      {"plain text", U"12a\r", U"12a\r"},
      {"focus in and out", U"\x1b[I1\x1b[O", U"1"},
      {"bracketed paste markers", U"\x1b[200~pasted\x1b[201~", U"pasted"},
      {"an unnamed function key", U"\x1b[57;5~x", U"x"},
      {"an unnamed keypad key", U"\x1bOZx", U"x"},
      {"an extended mouse report", U"\x1b[<0;10;5Mx", U"x"},
      {"an old mouse report and its raw bytes", U"\x1b[M !!x", U"x"},
      {"a colour reply ended by BEL", U"\x1b]11;rgb:0000/0000/0000\ax", U"x"},
      {"a string ended by ESC backslash", U"\x1bP1$r0m\x1b\\x", U"x"},
      {"Escape alone", U"\x1b", U"\x1b"},
      {"Escape twice", U"\x1b\x1b", U"\x1b\x1b"},
      {"Escape and a letter", U"\x1bx", U"\x1bx"},
      {"a control character breaks a sequence", U"\x1b[12\r", U"\r"},
      {"an endless sequence stops being one", U"\x1b[" + std::u32string(70, U'1'), std::u32string(6, U'1')},
  };
  for (const auto& each : cases) EXPECT_EQ(typedFrom(each.input), each.typed) << each.what;
}

TEST(EscapeFilter, ASequenceMayArriveInPiecesButAHeldEscapeAndMouseBytesDoNot) {
  EscapeFilter filter;
  std::vector<char32_t> typed;
  // The input breaks off inside the parameters; the 0~ of the next burst completes ESC [ 200 ~.
  for (const char32_t character : std::u32string_view(U"\x1b[20")) filter.take(character, typed);
  EXPECT_TRUE(typed.empty());
  EXPECT_EQ(typedFrom(U"0~ok", filter), U"ok");

  EXPECT_EQ(typedFrom(U"\x1b", filter), U"\x1b");
  // The Escape was released at the end of the burst before, so [A is plain text now.
  EXPECT_EQ(typedFrom(U"[A", filter), U"[A");

  EXPECT_EQ(typedFrom(U"\x1b[M", filter), U"");
  // The end of the last burst gave up the three awaited bytes, so these two are not taken for
  // them.
  EXPECT_EQ(typedFrom(U"ab", filter), U"ab");
}

TEST(EscapeFilter, AMouseReportNamedByTheTerminalDatabaseTakesItsRestAlong) {
  const struct {
    const char* what;
    std::u32string rest;
    std::u32string typed;
  } cases[] = {
      {"old form", U" !!x", U"x"},
      {"extended form", U"0;12;7Mx", U"x"},
      {"extended release", U"0;12;7mx", U"x"},
      {"a broken extended form", U"0;1x", U"x"},
  };
  for (const auto& each : cases) {
    EscapeFilter filter;
    // `rest` holds only what comes behind the named start, so the start is reported by hand.
    filter.mouseReportStarted();
    EXPECT_EQ(typedFrom(each.rest, filter), each.typed) << each.what;
  }
  EscapeFilter filter;
  filter.mouseReportStarted();
  // An empty burst ends the report while its form is still open.
  EXPECT_EQ(typedFrom(U"", filter), U"");
  EXPECT_EQ(typedFrom(U"ab", filter), U"ab");
}

}  // namespace
}  // namespace bestiary
