/*
 * Types scripted keys into number and text entries and checks the value returned, the echo and the
 * state of the screen. The fixture clears the screen and writes a prompt before each entry made
 * through its helpers, so the echo is found in the first row. The table tests at the end call the
 * validity rules directly, without a console.
 */
#include "console/line_entry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "console/test_scripted_port.h"

namespace bestiary {
namespace {

std::string trimmed(std::string row) {
  // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// A line entry after a prompt on a cleared screen; the captured screen is the one at Enter.
class LineEntryTest : public ::testing::Test {
 protected:
  float number(std::string_view typed) {
    start(typed);
    return readNumberLine(console);
  }
  std::string text(std::string_view typed) {
    start(typed);
    return readTextLine(console);
  }
  // The typed text has to end with \r; otherwise the script runs out and the entry ends in an
  // exception.
  void start(std::string_view typed) {
    port.type(typed);
    console.screen().clearScreen();
    // The prompt takes three cells, which echo() cuts off again.
    console.screen().writeScreen(" ? ", false);
  }
  // What the entry row showed when Enter was pressed.
  std::string echo() const { return trimmed(port.lastScreen()[0]).substr(3); }

  // Declared before the console, which takes a reference to it on construction.
  testing::ScriptedPort port;
  Console console{port};
};

TEST_F(LineEntryTest, RefusedKeysLeaveNoTrace) {
  struct Case {
    const char* typed;
    const char* shown;
    float value;
  };
  // The refused key is dropped and typing goes on: "7D2E1" loses its D and gives 72E1, which is
  // 720.
  for (const Case& c : {Case{"12a\r", "12", 12}, Case{"05\r", "0", 0}, Case{"1,2\r", "12", 12},
                        Case{"+-3 .5\r", "-3.5", -3.5f}, Case{"7D2E1\r", "72E1", 720},
                        Case{".E5\r", ".5", 0.5f}, Case{"1E05\r", "1E0", 1}}) {
    EXPECT_EQ(number(c.typed), c.value) << c.typed;
    EXPECT_EQ(echo(), c.shown) << c.typed;
  }
}

TEST_F(LineEntryTest, IncompleteEntriesAreCompletedOnEnter) {
  for (auto [typed, value] : {std::pair{"\r", 0.0f}, std::pair{"-\r", 0.0f}, std::pair{".\r", 0.0f},
                              std::pair{"1E\r", 1.0f}, std::pair{"2.5e-\r", 2.5f}, std::pair{"5.\r", 5.0f},
                              std::pair{".5\r", 0.5f}, std::pair{"&H1F\r", 31.0f},
                              std::pair{"&o17\r", 15.0f}, std::pair{"&H\r", 0.0f}}) {
    EXPECT_EQ(number(typed), value) << typed;
  }
  // The table cannot show this, because -0.0 compares equal to 0.0.
  EXPECT_FALSE(std::signbit(number("-\r")));
}

TEST_F(LineEntryTest, ValueIsTheNearestFloat) {
  EXPECT_EQ(number("0.1\r"), 0.1f);
  // 16777217 is 2^24 + 1, halfway between two floats; the tie goes to the even one, 16777216.
  EXPECT_EQ(number("16777217\r"), 16777216.0f);
  // The largest 16-digit entry is 2^64 - 1, which rounds up to 2^64 as a float.
  EXPECT_EQ(number("&HFFFFFFFFFFFFFFFF\r"), 18446744073709551615.0f);
  EXPECT_EQ(number("3.402823E38\r"), 3.402823E38f);
}

TEST_F(LineEntryTest, EnterHidesTheCursorAndEndsTheLine) {
  // Without Enter the script runs out in the middle of the entry, which lets the test see the
  // cursor while it is still shown.
  port.type("42");
  console.screen().writeScreen(" ? ", false);
  EXPECT_THROW(readNumberLine(console), testing::ScriptExhausted);
  EXPECT_TRUE(console.screen().cursorVisible());
  EXPECT_EQ(trimmed(port.lastScreen()[0]), " ? 42");

  console.screen().clearScreen();
  EXPECT_EQ(number("7\r"), 7);
  EXPECT_FALSE(console.screen().cursorVisible());
  EXPECT_EQ(console.screen().row(), 2);
  EXPECT_EQ(console.screen().column(), 1);
}

TEST_F(LineEntryTest, BackspaceRestoresTheScreen) {
  // The first two backspaces meet an empty entry and must leave the prompt alone; the third takes
  // back the 2.
  EXPECT_EQ(number("\b\b12\b3\r"), 13);
  EXPECT_EQ(echo(), "13");

  // An entry that wrapped and scrolled is taken back as a whole.
  console.screen().setPrintPosition(24, 75);
  // From column 75 six letters fit on the row and four wrap. After ten backspaces the scroll must
  // be undone too, so that "xy" stands at row 24, column 75 again.
  port.type("abcdefghij" + std::string(10, '\b') + "xy\r");
  EXPECT_EQ(readTextLine(console), "xy");
  EXPECT_EQ(trimmed(port.lastScreen()[23]).substr(74), "xy");
}

TEST_F(LineEntryTest, IgnoredKeys) {
  port.press(Key{0, scan::kLeft});
  port.press(Key{0, scan::kF1});
  port.press(Key{0, scan::kDelete});
  // The literal is split so that the 2 is not read as part of the escape \x1F.
  EXPECT_EQ(number("4\n\v\f\x1C\x1D\x1E\x1F" "2\r"), 42);
  EXPECT_EQ(echo(), "42");
  EXPECT_EQ(port.pauses(), 0);
  // The bell pauses once but adds nothing, so the entry is empty and its value 0.
  EXPECT_EQ(number("\a\r"), 0);
  EXPECT_EQ(port.pauses(), 1);
}

TEST_F(LineEntryTest, TheTwoHundredFiftySixthCharacterIsIgnored) {
  const std::string typed = std::string(255, 'a') + "bc";
  EXPECT_EQ(text(typed + "\r"), std::string(255, 'a'));
}

TEST_F(LineEntryTest, TabFillsToTheNextMultipleOfEight) {
  // Five spaces bring "abc" to 8 characters; Z makes 9, and the second tab adds seven to reach 16.
  EXPECT_EQ(text("abc\tZ\t\r"), "abc     Z       ");
  EXPECT_EQ(number("12\t3\r"), 123);  // spaces are refused one by one
}

TEST_F(LineEntryTest, TextEntries) {
  EXPECT_EQ(text(" Wolf, grey\r"), " Wolf grey");
  EXPECT_EQ(echo(), " Wolf grey");
  // The x after the closing quote is refused, and the quotes are echoed but not returned.
  EXPECT_EQ(text("\"Wolf, grey\"x\r"), "Wolf, grey");
  EXPECT_EQ(echo(), "\"Wolf, grey\"");
  EXPECT_EQ(text("\"open, quote\r"), "open, quote");
  EXPECT_EQ(text("it's \"x\"\r"), "it's \"x\"");
}

TEST(NumberEntryValidity, Table) {
  // "123456789012" passes since the limit of eight digits needs a point, and "0E5" passes because
  // zero skips the range test.
  const char* valid[] = {"", "-", ".", "-.", "0", "-0", "0.", "0.5", ".5", "5.", "123456789012",
                         "1.2345678", "0.00012345678", "1E", "1e-", "1E+", "1E0", "1E38", "-.5e-3",
                         "1.401298E-45", "&", "&H", "&hFFFFFFFFFFFFFFFF", "&O", "&o777", "0E5",
                         "1.0000000"};
  for (const char* entry : valid) EXPECT_TRUE(isValidNumberEntry(entry)) << entry;
  // "1.23456789" has nine counted digits, one too many; "1.4E-45" lies just below the smallest
  // magnitude.
  const char* invalid[] = {"05", "00", "-05", "+1", " 1", "1 ", "1,", "a", "1D", "1d2", "E5", ".E5",
                           "-E", "1E05", "1E-05", "1.23456789", "123456.789", "0.000123456789",
                           "1E39", "3.402824E38", "1E-46", "1.4E-45", "&H10000000000000000", "&HG",
                           "&O8", "&X", "1..2", "1E5.", "--1", "1-"};
  for (const char* entry : invalid) EXPECT_FALSE(isValidNumberEntry(entry)) << entry;
}

TEST(NumberEntryValidity, OctalMustFitTheFloatRange) {
  // 2^126 fits; 2^129 does not.
  EXPECT_TRUE(isValidNumberEntry("&O" + std::string("1") + std::string(42, '0')));
  // Each octal digit stands for three bits, so one more zero raises 2^126 to 2^129.
  EXPECT_FALSE(isValidNumberEntry("&O" + std::string("1") + std::string(43, '0')));
}

TEST(TextEntryValidity, Table) {
  for (const char* entry : {"", "a b", "\"", "\"a,b", "\"a,b\"", "a\"b", "\"\""}) {
    EXPECT_TRUE(isValidTextEntry(entry)) << entry;
  }
  // Even a blank after the closing quote is refused.
  for (const char* entry : {",", "a,", "\"a\"b", "\"a\" "}) EXPECT_FALSE(isValidTextEntry(entry)) << entry;
}

}  // namespace
}  // namespace bestiary
