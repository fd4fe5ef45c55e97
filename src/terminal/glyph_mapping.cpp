/*
 * Translates code page 437 codes into what a terminal can draw. glyphOf() gives the Unicode
 * character for UTF-8 terminals; fallbackGlyph() gives the others a symbol from LineDrawing
 * together with an ASCII substitute. It tries plain ASCII, the box characters by way of their
 * arms, the single symbols and the accented letters in that order, and a code that matches none of
 * them gets a question mark.
 */
#include "terminal/glyph_mapping.h"

#include <string_view>

#include "text/cp437.h"

namespace bestiary {

namespace {

// Each direction is a bit of its own, so the arms of a character combine into one number that
// boxGlyph() can switch on.
enum Direction : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

// The arms of the box characters 179-218, single and double alike.
constexpr unsigned kBoxArms[] = {
    kUp | kDown,                   // 179 │
    kUp | kDown | kLeft,           // 180 ┤
    kUp | kDown | kLeft,           // 181 ╡
    kUp | kDown | kLeft,           // 182 ╢
    kDown | kLeft,                 // 183 ╖
    kDown | kLeft,                 // 184 ╕
    kUp | kDown | kLeft,           // 185 ╣
    kUp | kDown,                   // 186 ║
    kDown | kLeft,                 // 187 ╗
    kUp | kLeft,                   // 188 ╝
    kUp | kLeft,                   // 189 ╜
    kUp | kLeft,                   // 190 ╛
    kDown | kLeft,                 // 191 ┐
    kUp | kRight,                  // 192 └
    kUp | kLeft | kRight,          // 193 ┴
    kDown | kLeft | kRight,        // 194 ┬
    kUp | kDown | kRight,          // 195 ├
    kLeft | kRight,                // 196 ─
    kUp | kDown | kLeft | kRight,  // 197 ┼
    kUp | kDown | kRight,          // 198 ╞
    kUp | kDown | kRight,          // 199 ╟
    kUp | kRight,                  // 200 ╚
    kDown | kRight,                // 201 ╔
    kUp | kLeft | kRight,          // 202 ╩
    kDown | kLeft | kRight,        // 203 ╦
    kUp | kDown | kRight,          // 204 ╠
    kLeft | kRight,                // 205 ═
    kUp | kDown | kLeft | kRight,  // 206 ╬
    kUp | kLeft | kRight,          // 207 ╧
    kUp | kLeft | kRight,          // 208 ╨
    kDown | kLeft | kRight,        // 209 ╤
    kDown | kLeft | kRight,        // 210 ╥
    kUp | kRight,                  // 211 ╙
    kUp | kRight,                  // 212 ╘
    kDown | kRight,                // 213 ╒
    kDown | kRight,                // 214 ╓
    kUp | kDown | kLeft | kRight,  // 215 ╫
    kUp | kDown | kLeft | kRight,  // 216 ╪
    kUp | kLeft,                   // 217 ┘
    kDown | kRight,                // 218 ┌
};

// Picks the line, corner or tee that has the given arms. The arms say nothing about line style, so
// single, double and mixed forms meet here: 218 and 201 both reach down and right and become the
// upper left corner.
FallbackGlyph boxGlyph(unsigned arms) {
  switch (arms) {
    case kUp | kDown:
      return {LineDrawing::kVertical, '|'};
    case kLeft | kRight:
      return {LineDrawing::kHorizontal, '-'};
    case kDown | kRight:
      return {LineDrawing::kUpperLeft, '+'};
    case kDown | kLeft:
      return {LineDrawing::kUpperRight, '+'};
    case kUp | kRight:
      return {LineDrawing::kLowerLeft, '+'};
    case kUp | kLeft:
      return {LineDrawing::kLowerRight, '+'};
    case kUp | kDown | kRight:
      return {LineDrawing::kTeeFromLeft, '+'};
    case kUp | kDown | kLeft:
      return {LineDrawing::kTeeFromRight, '+'};
    case kDown | kLeft | kRight:
      return {LineDrawing::kTeeFromTop, '+'};
    case kUp | kLeft | kRight:
      return {LineDrawing::kTeeFromBottom, '+'};
    // Of the combinations in kBoxArms, only the one with all four arms is left for this case.
    default:
      return {LineDrawing::kCross, '+'};
  }
}

// Base letters of the accented letters 128-165 (156, the pound sign, is drawn
// as a symbol).
constexpr std::string_view kBaseLetters = "CueaaaaceeeiiiAAEaAooouuyOUc#YPfaiounN";

}  // namespace

char32_t glyphOf(unsigned char code) { return code == 0 ? U' ' : unicodeOf(code); }

FallbackGlyph fallbackGlyph(unsigned char code) {
  // 127 is left out and ends as a question mark, as do the control codes other than 0 and 7.
  if (code >= 32 && code < 127) return {LineDrawing::kNone, static_cast<char>(code)};
  // The table begins at code 179, so 201 reads entry 22, down and right. The range has to match
  // its 40 entries.
  if (code >= 179 && code <= 218) return boxGlyph(kBoxArms[code - 179]);
  switch (code) {
    case 0:
    case 255:
      return {LineDrawing::kNone, ' '};
    case 7:
    case 249:
    case 250:
    case 254:
      return {LineDrawing::kBullet, '*'};
    case 156:
      return {LineDrawing::kSterling, '#'};
    case 176:
    case 177:
    case 178:
      return {LineDrawing::kShade, '#'};
    // LineDrawing has no half blocks, so 220-223 are shown like the full block 219.
    case 219:
    case 220:
    case 221:
    case 222:
    case 223:
      return {LineDrawing::kBlock, '#'};
    case 225:
      return {LineDrawing::kNone, 's'};
    case 227:
      return {LineDrawing::kPi, '*'};
    case 241:
      return {LineDrawing::kPlusMinus, '#'};
    case 242:
      return {LineDrawing::kGreaterEqual, '>'};
    case 243:
      return {LineDrawing::kLessEqual, '<'};
    case 248:
      return {LineDrawing::kDegree, '\''};
    default:
      break;
  }
  // Comes after the switch, so 156 has already returned its symbol; the # at index 28 only keeps
  // the later letters in place, such as the N for 165 at index 37.
  if (code >= 128 && code <= 165) return {LineDrawing::kNone, kBaseLetters[code - 128]};
  return {};
}

}  // namespace bestiary
