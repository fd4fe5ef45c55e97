#include "text/cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace bestiary {
namespace {

TEST(Cp437, ConvertsBoxDrawingAndAccentedLetters) {
  EXPECT_EQ(cp437("│─┌┐└┘"), "\xB3\xC4\xDA\xBF\xC0\xD9");
  EXPECT_EQ(cp437("═╪║╬"), "\xCD\xD8\xBA\xCE");
  EXPECT_EQ(cp437("Größe ½ µ"), "Gr\x94\xE1" "e \xAB \xE6");
  EXPECT_EQ(cp437("Armor,\r\n"), "Armor,\r\n");
}

TEST(Cp437, EveryCodeRoundTripsThroughItsGlyph) {
  for (int code = 1; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    const std::string glyph = utf8Of(byte);
    if (code < 0x20 || code == 0x7F) {
      // Control codes keep their byte; their glyph is shown only on screen.
      EXPECT_NE(glyph, byte) << code;
      continue;
    }
    EXPECT_EQ(cp437(glyph), byte) << code;
  }
}

TEST(Cp437, AWholeTextAppendsAfterWhatIsThere) {
  std::string page;
  for (int code = 0x20; code < 0x100; ++code) page += static_cast<char>(code);
  std::string out = "kept ";
  appendUtf8Of(out, page);
  appendUtf8Of(out, "");
  ASSERT_EQ(out.substr(0, 5), "kept ");
  EXPECT_EQ(cp437(out.substr(5)), page);
  EXPECT_EQ(utf8Of("a\xC4\xB3z"), "a─│z");
}

TEST(Cp437, LineFormTurnsOnlyCrLfIntoLf) {
  const struct {
    std::string_view cp437Text;
    std::string_view utf8;
  } cases[] = {
      {"\xDA\xC4\r\nA\r\n", "┌─\nA\n"},
      {"\r\n\r\n", "\n\n"},
      {"a\rb", "a♪b"},     // a lone CR stays its glyph
      {"a\nb", "a◙b"},     // and so does a lone LF
      {"a\n\r", "a◙♪"},   // LF CR is no line end
      {"end\r", "end♪"},   // nor a CR at the very end
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string out = "kept ";
    appendUtf8LinesOf(out, c.cp437Text);
    EXPECT_EQ(out, "kept " + std::string(c.utf8)) << c.utf8;
  }
}

// Long texts mixing every kind of block the conversion takes at once (plain
// text, one rule character) with the bytes that stop it (a glyph for a
// control code or 0x7F, another high character, CR LF at any offset), checked
// against a character-by-character conversion.
TEST(Cp437, LongTextsConvertAsCharacterByCharacter) {
  const std::string pieces[] = {"\r\n", "\r", "\n", "ABCDEFGH", "abc def ", "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
                                "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD", "\xB3", "\x7F", "\x1F", " ", "~", "\xFF",
                                "\r\r\r\r\r\r\r\r\n", "\x80"};
  std::uint32_t state = 12345;
  for (int round = 0; round < 300; ++round) {
    std::string text;
    std::string expectedLines;
    std::string expected;
    for (int count = 0; count < round % 40; ++count) {
      state = state * 1103515245 + 12345;
      text += pieces[(state >> 16) % std::size(pieces)];
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      expected += utf8Of(text.substr(i, 1));
      if (text.compare(i, 2, "\r\n") == 0) {
        expectedLines += '\n';
        ++i;
        expected += utf8Of("\n");
      } else {
        expectedLines += utf8Of(text.substr(i, 1));
      }
    }
    std::string lines;
    appendUtf8LinesOf(lines, text);
    ASSERT_EQ(lines, expectedLines) << "round " << round;
    std::string whole;
    appendUtf8Of(whole, text);
    ASSERT_EQ(whole, expected) << "round " << round;
  }
}

TEST(Cp437, ShowsControlCodesAsClassicGlyphs) {
  EXPECT_EQ(unicodeOf(0x01), U'☺');
  EXPECT_EQ(unicodeOf(0x03), U'♥');
  EXPECT_EQ(unicodeOf(0x1F), U'▼');
  EXPECT_EQ(unicodeOf(0x7F), U'⌂');
  EXPECT_EQ(unicodeOf(0xB3), U'│');
  EXPECT_EQ(unicodeOf(0xFF), U'\u00A0');
  EXPECT_EQ(utf8Of("\xC9\xCD\xBB"), "╔═╗");
}

TEST(Cp437, RefusesCharactersOutsideThePage) {
  EXPECT_THROW(cp437("€"), std::invalid_argument);
  EXPECT_THROW(cp437("\xFF"), std::invalid_argument);
  std::string out;
  EXPECT_THROW(appendCp437Of(out, "a€"), std::invalid_argument);
  EXPECT_THROW(appendCp437Of(out, "\xFF"), std::invalid_argument);
}

// The table form gives what cp437() gives, for every glyph, the look-alikes
// typed for some, and ASCII runs around them.
TEST(Cp437, AppendedFormAgreesWithTheLiteralForm) {
  for (int code = 1; code < 256; ++code) {
    const std::string glyph = utf8Of(std::string(1, static_cast<char>(code)));
    std::string out = "x";
    appendCp437Of(out, glyph);
    EXPECT_EQ(out, "x" + cp437(glyph)) << code;
  }
  std::string out;
  appendCp437Of(out, "Größe β μ Ω ½ │ end");
  EXPECT_EQ(out, cp437("Größe β μ Ω ½ │ end"));
}

// Every character from U+0080 up takes the lowest code showing it, or the
// code it is a look-alike for, and faults when no code shows it.
TEST(Cp437, EveryCharacterTakesTheLowestCodeThatShowsIt) {
  const auto expectedCode = [](char32_t value) -> int {
    if (value == U'\u03B2') return 0xE1;
    if (value == U'\u03BC') return 0xE6;
    if (value == U'\u2126') return 0xEA;
    for (int code = 1; code < 256; ++code) {
      if ((code < 0x20 || code >= 0x7F) && unicodeOf(static_cast<unsigned char>(code)) == value) return code;
    }
    return -1;
  };
  for (char32_t value = 0x80; value < 0x2800; ++value) {
    std::string utf8;
    if (value < 0x800) {
      utf8 += static_cast<char>(0xC0 | (value >> 6));
    } else {
      utf8 += static_cast<char>(0xE0 | (value >> 12));
      utf8 += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (value & 0x3F));
    const int code = expectedCode(value);
    std::string appended;
    if (code < 0) {
      EXPECT_THROW(cp437(utf8), std::invalid_argument) << std::hex << static_cast<std::uint32_t>(value);
      EXPECT_THROW(appendCp437Of(appended, utf8), std::invalid_argument) << std::hex << static_cast<std::uint32_t>(value);
      continue;
    }
    appendCp437Of(appended, utf8);
    EXPECT_EQ(cp437(utf8), std::string(1, static_cast<char>(code))) << std::hex << static_cast<std::uint32_t>(value);
    EXPECT_EQ(appended, std::string(1, static_cast<char>(code))) << std::hex << static_cast<std::uint32_t>(value);
  }
}

}  // namespace
}  // namespace bestiary
