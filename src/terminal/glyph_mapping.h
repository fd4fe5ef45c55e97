#pragma once

namespace bestiary {

// The character a terminal with a UTF-8 locale shows for a code page 437
// code (code 0 as a blank).
char32_t glyphOf(unsigned char code);

// Line-drawing and symbol characters a terminal offers outside UTF-8 (its
// alternate character set).
enum class LineDrawing {
  kNone,
  kVertical,
  kHorizontal,
  kUpperLeft,
  kUpperRight,
  kLowerLeft,
  kLowerRight,
  kTeeFromLeft,    // ├
  kTeeFromRight,   // ┤
  kTeeFromTop,     // ┬
  kTeeFromBottom,  // ┴
  kCross,
  kShade,
  kBlock,
  kBullet,
  kDegree,
  kPlusMinus,
  kLessEqual,
  kGreaterEqual,
  kPi,
  kSterling,
};

// How a code is shown without UTF-8: single and double box characters (and a
// few symbols) as the terminal's line drawing, accented letters as their base
// letter, anything else the terminal cannot show as a plain substitute.
// `ascii` is always set, for terminals without line drawing.
struct FallbackGlyph {
  LineDrawing drawing = LineDrawing::kNone;
  char ascii = '?';
};

FallbackGlyph fallbackGlyph(unsigned char code);

}  // namespace bestiary
