/*
 * Checks the conversion between code page 437 bytes and UTF-8 in both directions. Printable codes
 * must survive the round trip, while control codes are shown as glyphs that do not lead back to
 * their byte in these tests. The appending forms must keep what the target already holds, and the
 * line form differs in turning CR LF into LF.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace bestiary {
namespace {

TEST(Cp437, ConvertsBoxDrawingAndAccentedLetters) {
  EXPECT_EQ(cp437("│─┌┐└┘"), "\xB3\xC4\xDA\xBF\xC0\xD9");
  EXPECT_EQ(cp437("═╪║╬"), "\xCD\xD8\xBA\xCE");
  // The literal is split after \xE1 because the following 'e' would otherwise be read as a further
  // hex digit.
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
  // Cutting off the five characters of "kept " leaves the glyphs of codes 0x20 to 0xFF, which must
  // give back the same 224 bytes.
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
  // The byte 0xFF cannot occur in UTF-8, so malformed input must raise the same exception as a
  // character the page lacks.
  EXPECT_THROW(cp437("\xFF"), std::invalid_argument);
}

}  // namespace
}  // namespace bestiary
