#include "text/cp437.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace bestiary {
namespace {

// Decodes one UTF-8 sequence at position; throws on malformed input.
char32_t decodeUtf8(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    throw std::invalid_argument("malformed UTF-8 text");
  }
  for (int i = 0; i < extra; ++i) {
    if (position >= text.size()) throw std::invalid_argument("truncated UTF-8 text");
    const auto next = static_cast<unsigned char>(text[position++]);
    if ((next & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8 text");
    value = (value << 6) | (next & 0x3F);
  }
  return value;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

// The glyphs of the codes 0x00-0x1F and 0x80-0xFF, written out once.
constexpr std::string_view kControlGlyphs =
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::string_view kUpperGlyphs =
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩"
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

struct GlyphTable {
  std::array<char32_t, 256> glyph{};

  GlyphTable() {
    for (int code = 0x20; code < 0x7F; ++code) glyph[code] = static_cast<char32_t>(code);
    glyph[0x7F] = U'⌂';
    std::size_t position = 0;
    for (int code = 0x00; code < 0x20; ++code) glyph[code] = decodeUtf8(kControlGlyphs, position);
    position = 0;
    for (int code = 0x80; code < 0x100; ++code) glyph[code] = decodeUtf8(kUpperGlyphs, position);
  }
};

const GlyphTable& glyphTable() {
  static const GlyphTable table;
  return table;
}

// The code of every glyph outside ASCII, by its character: all lie below
// U+2700. The lowest code wins where two codes share a glyph; a few
// characters that look the same as a glyph, and are often typed instead,
// stand for its code. Made by turning the glyph table round, once.
struct CodeTable {
  static constexpr char32_t kSize = 0x2700;
  std::array<unsigned char, kSize> code{};

  CodeTable() {
    const auto& glyph = glyphTable().glyph;
    for (int value = 0xFF; value >= 1; --value) {
      if (value >= 0x20 && value < 0x7F) continue;
      if (glyph[value] >= 0x80 && glyph[value] < kSize) code[glyph[value]] = static_cast<unsigned char>(value);
    }
    code[U'\u03B2'] = 0xE1;  // Greek beta for sharp s
    code[U'\u03BC'] = 0xE6;  // Greek mu for the micro sign
    code[U'\u2126'] = 0xEA;  // ohm sign for Greek omega
  }
};

const CodeTable& codeTable() {
  static const CodeTable table;
  return table;
}

// Code page 437 code of a character beyond ASCII; -1 when the page lacks it.
int codeOf(char32_t value) {
  const unsigned char code = value < CodeTable::kSize ? codeTable().code[value] : 0;
  return code == 0 ? -1 : code;
}

}  // namespace

std::size_t cp437Length(std::string_view utf8) {
  std::size_t length = 0;
  for (const char c : utf8) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return length;
}

void appendCp437Of(std::string& out, std::string_view utf8) {
  const CodeTable& table = codeTable();
  std::size_t position = 0;
  while (position < utf8.size()) {
    std::size_t run = position;
    while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) ++run;
    out.append(utf8.data() + position, run - position);
    position = run;
    if (position == utf8.size()) break;
    const char32_t value = decodeUtf8(utf8, position);
    const unsigned char code = value < CodeTable::kSize ? table.code[value] : 0;
    if (code == 0) throw std::invalid_argument("character missing from code page 437");
    out += static_cast<char>(code);
  }
}

std::string cp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t position = 0;
  while (position < utf8.size()) {
    const char32_t value = decodeUtf8(utf8, position);
    if (value < 0x80) {
      out += static_cast<char>(value);
      continue;
    }
    const int code = codeOf(value);
    if (code < 0) throw std::invalid_argument("character missing from code page 437");
    out += static_cast<char>(code);
  }
  return out;
}

char32_t unicodeOf(unsigned char code) { return glyphTable().glyph[code]; }

namespace {

// A code's UTF-8 form in one word: its (at most three) bytes in memory
// order, and their count in the top byte. The word is stored whole and the
// output advanced by the count, so the next form overwrites the extra bytes.
using Utf8Form = std::uint32_t;

constexpr int kLengthShift = 24;
static_assert(std::endian::native == std::endian::little, "the count is the word's last byte in memory");

const std::array<Utf8Form, 256>& utf8Forms() {
  static const std::array<Utf8Form, 256> forms = [] {
    std::array<Utf8Form, 256> table;
    for (int code = 0; code < 256; ++code) {
      std::string bytes;
      appendUtf8(bytes, unicodeOf(static_cast<unsigned char>(code)));
      std::array<char, 4> word{};
      std::copy(bytes.begin(), bytes.end(), word.begin());
      word[3] = static_cast<char>(bytes.size());
      std::memcpy(&table[code], word.data(), 4);
    }
    return table;
  }();
  return forms;
}

}  // namespace

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether some byte of eight is below limit (at most 0x80): only there does
// the subtraction borrow into a clear high bit.
constexpr bool hasByteBelow(std::uint64_t eight, std::uint64_t limit) {
  return ((eight - kEveryByte * limit) & ~eight & kHighBits) != 0;
}

// Eight characters from 0x20 to 0x7E, which are their own UTF-8 form.
constexpr bool allPlainAscii(std::uint64_t eight) {
  return (eight & kHighBits) == 0 && !hasByteBelow(eight, 0x20) && !hasByteBelow(eight ^ (kEveryByte * 0x7F), 1);
}

// Eight times the same character from 0x80 up, as in a rule of box drawing.
constexpr bool oneHighCharacter(std::uint64_t eight) {
  return eight == kEveryByte * (eight & 0xFF) && (eight & 0x80) != 0;
}

// Both conversions in one loop: the line-end form differs only in its CR LF.
// Sheets are mostly plain text and rules, so blocks of eight that are all
// plain text or all one rule character are written at once.
template <bool kLineEndsToLf>
void appendConverted(std::string& out, std::string_view cp437Text) {
  const auto& forms = utf8Forms();
  const std::size_t start = out.size();
  // Every glyph takes at most three bytes; one more lets the last copy write four.
  out.resize(start + 3 * cp437Text.size() + 1);
  char* next = out.data() + start;
  const char* at = cp437Text.data();
  const char* const end = at + cp437Text.size();
  auto convertOne = [&] {
    if (kLineEndsToLf && *at == '\r' && at + 1 != end && at[1] == '\n') {
      *next++ = '\n';
      at += 2;
      return;
    }
    const Utf8Form form = forms[static_cast<unsigned char>(*at++)];
    std::memcpy(next, &form, 4);
    next += form >> kLengthShift;
  };
  while (end - at >= 8) {
    std::uint64_t eight;
    std::memcpy(&eight, at, 8);
    if (allPlainAscii(eight)) {
      std::memcpy(next, at, 8);
      next += 8;
      at += 8;
    } else if (oneHighCharacter(eight)) {
      const Utf8Form form = forms[static_cast<unsigned char>(*at)];
      const std::size_t length = form >> kLengthShift;
      for (int i = 0; i < 8; ++i, next += length) std::memcpy(next, &form, 4);
      at += 8;
    } else {
      // A line end may take the first byte of the next block with it.
      for (const char* blockEnd = at + 8; at < blockEnd;) convertOne();
    }
  }
  while (at != end) convertOne();
  out.resize(static_cast<std::size_t>(next - out.data()));
}

}  // namespace

void appendUtf8Of(std::string& out, std::string_view cp437Text) { appendConverted<false>(out, cp437Text); }

void appendUtf8LinesOf(std::string& out, std::string_view cp437Text) { appendConverted<true>(out, cp437Text); }

std::string utf8Of(std::string_view cp437Text) {
  std::string out;
  appendUtf8Of(out, cp437Text);
  return out;
}

}  // namespace bestiary
