/*
 * Checks both ways of showing a code page 437 code: its Unicode character, and the line drawing
 * with its ASCII substitute.
 */
#include "terminal/glyph_mapping.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(GlyphMapping, Utf8ShowsEveryCodeAsItsGlyph) {
  EXPECT_EQ(glyphOf('A'), U'A');
  EXPECT_EQ(glyphOf(179), U'│');
  EXPECT_EQ(glyphOf(201), U'╔');
  EXPECT_EQ(glyphOf(132), U'ä');
  EXPECT_EQ(glyphOf(1), U'☺');
  EXPECT_EQ(glyphOf(0), U' ');
}

// Single and double forms with the same arms have to meet in one drawing, as 179 and 186 do; 213
// and 216, which mix the two line styles, must follow the same rule.
TEST(GlyphMapping, BoxCharactersFallBackToLineDrawingByShape) {
  struct Case {
    unsigned char code;
    LineDrawing drawing;
  };
  const Case cases[] = {
      {179, LineDrawing::kVertical},      {186, LineDrawing::kVertical},      {196, LineDrawing::kHorizontal},
      {205, LineDrawing::kHorizontal},    {218, LineDrawing::kUpperLeft},     {201, LineDrawing::kUpperLeft},
      {191, LineDrawing::kUpperRight},    {187, LineDrawing::kUpperRight},    {192, LineDrawing::kLowerLeft},
      {200, LineDrawing::kLowerLeft},     {217, LineDrawing::kLowerRight},    {188, LineDrawing::kLowerRight},
      {195, LineDrawing::kTeeFromLeft},   {204, LineDrawing::kTeeFromLeft},   {180, LineDrawing::kTeeFromRight},
      {185, LineDrawing::kTeeFromRight},  {194, LineDrawing::kTeeFromTop},    {203, LineDrawing::kTeeFromTop},
      {193, LineDrawing::kTeeFromBottom}, {202, LineDrawing::kTeeFromBottom}, {197, LineDrawing::kCross},
      {206, LineDrawing::kCross},         {216, LineDrawing::kCross},         {213, LineDrawing::kUpperLeft},
  };
  // The conversion to int makes a failure print the number; an unsigned char would be streamed as
  // a character.
  for (const Case& c : cases) EXPECT_EQ(fallbackGlyph(c.code).drawing, c.drawing) << "code " << int(c.code);
}

TEST(GlyphMapping, OtherCodesFallBackToPlainCharacters) {
  EXPECT_EQ(fallbackGlyph('x').ascii, 'x');
  EXPECT_EQ(fallbackGlyph('x').drawing, LineDrawing::kNone);
  EXPECT_EQ(fallbackGlyph(132).ascii, 'a');  // ä
  EXPECT_EQ(fallbackGlyph(154).ascii, 'U');  // Ü
  // The last entry of the letter table: a letter missing before it would shift this result.
  EXPECT_EQ(fallbackGlyph(165).ascii, 'N');  // Ñ
  EXPECT_EQ(fallbackGlyph(0).ascii, ' ');
  EXPECT_EQ(fallbackGlyph(1).ascii, '?');
  // Lies beyond the letters and has no symbol of its own, so it takes the default.
  EXPECT_EQ(fallbackGlyph(235).drawing, LineDrawing::kNone);  // δ
}

}  // namespace
}  // namespace bestiary
