#include "formats/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "formats/json_number.h"

namespace bestiary {

namespace {

// A comma, the line end and the indent of sheets' few levels.
constexpr std::string_view kBreak = ",\n                                ";
constexpr std::size_t kBreakBlanks = kBreak.size() - 2;

// Keys and short strings are put together with the line break before them
// in a piece this long, and appended in one copy.
constexpr std::size_t kPieceRoom = 160;

// The bytes that need an escape in a JSON string: a quote, a backslash and
// the control characters, as a table by byte.
constexpr auto kJsonEscaped = [] {
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 0x20; ++c) escaped[static_cast<std::size_t>(c)] = true;
  escaped['"'] = true;
  escaped['\\'] = true;
  return escaped;
}();

constexpr bool jsonNeedsEscape(char c) { return kJsonEscaped[static_cast<unsigned char>(c)]; }

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether some byte of eight is zero: only there does the subtraction borrow
// into a clear high bit.
constexpr bool hasZeroByte(std::uint64_t eight) { return ((eight - kEveryByte) & ~eight & kHighBits) != 0; }

// Whether one of eight bytes is a control character, a quote or a
// backslash. A borrow may also flag a byte after one that needs nothing;
// such a text only takes the slow path, which escapes exactly.
[[gnu::always_inline]] constexpr bool someNeedsEscape(std::uint64_t eight) {
  // Bytes below 0x20 borrow when 0x20 is taken from them, unless their high
  // bit is set (UTF-8 bytes), which the mask leaves out.
  const bool control = ((eight - kEveryByte * 0x20) & ~eight & kHighBits) != 0;
  return control || hasZeroByte(eight ^ (kEveryByte * '"')) || hasZeroByte(eight ^ (kEveryByte * '\\'));
}

// Eight bytes at a time; the last eight (or two overlapping fours) are
// looked at together, so a short text costs one or two steps.
bool hasEscape(std::string_view utf8) {
  const char* const text = utf8.data();
  const std::size_t size = utf8.size();
  if (size >= 8) {
    std::uint64_t eight;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      std::memcpy(&eight, text + at, 8);
      if (someNeedsEscape(eight)) return true;
    }
    std::memcpy(&eight, text + size - 8, 8);
    return someNeedsEscape(eight);
  }
  if (size >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, text, 4);
    std::memcpy(&last, text + size - 4, 4);
    return someNeedsEscape(first | std::uint64_t{last} << 32);
  }
  for (std::size_t at = 0; at < size; ++at) {
    if (jsonNeedsEscape(text[at])) return true;
  }
  return false;
}

}  // namespace

void JsonWriter::breakLine(bool comma) {
  // A deeper level than kBreak holds pads on in steps.
  std::size_t blanks = static_cast<std::size_t>(depth_) * 2;
  const std::size_t from = comma ? 0 : 1;
  if (blanks <= kBreakBlanks) {
    out_.append(kBreak.data() + from, 2 - from + blanks);
    return;
  }
  out_.append(kBreak, from, 2 - from);
  for (; blanks > kBreakBlanks; blanks -= kBreakBlanks) out_.append(kBreak, 2, kBreakBlanks);
  out_.append(kBreak, 2, blanks);
}

void JsonWriter::beginValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (counts_.empty()) return;
  breakLine(counts_.back()++ > 0);
}

// The line break due before the next value, the quoted text, the tail and
// then the value (quoted or as it is) appended in one copy; false, with
// nothing written, when they do not fit the piece or a text needs an escape.
bool JsonWriter::appendQuoted(std::string_view utf8, std::string_view tail, std::string_view value, bool quoteValue) {
  const bool breaks = !afterKey_ && !counts_.empty();
  const bool comma = breaks && counts_.back() > 0;
  const std::size_t blanks = breaks ? static_cast<std::size_t>(depth_) * 2 : 0;
  if (blanks > kBreakBlanks || utf8.size() + blanks + tail.size() + value.size() + 6 > kPieceRoom ||
      hasEscape(utf8) || (quoteValue && hasEscape(value))) {
    return false;
  }
  char piece[kPieceRoom];
  std::size_t length = 0;
  if (breaks) {
    const std::size_t from = comma ? 0 : 1;
    length = 2 - from + blanks;
    std::memcpy(piece, kBreak.data() + from, length);
    ++counts_.back();
  }
  afterKey_ = false;
  // std::copy, not memcpy: an empty view may hold no pointer at all.
  const auto put = [&piece, &length](std::string_view text) {
    length = static_cast<std::size_t>(std::copy(text.begin(), text.end(), piece + length) - piece);
  };
  piece[length++] = '"';
  put(utf8);
  piece[length++] = '"';
  put(tail);
  if (quoteValue) piece[length++] = '"';
  put(value);
  if (quoteValue) piece[length++] = '"';
  out_.append(piece, length);
  return true;
}

void JsonWriter::member(std::string_view name, std::string_view utf8) {
  if (appendQuoted(name, ": ", utf8, true)) return;
  key(name);
  string(utf8);
}

void JsonWriter::member(std::string_view name, float value) {
  char digits[kJsonNumberRoom];
  const std::string_view text(digits, static_cast<std::size_t>(numbers_.write(digits, value) - digits));
  if (appendQuoted(name, ": ", text, false)) return;
  key(name);
  beginValue();
  out_ += text;
}

int JsonWriter::beginOwnValue() {
  beginValue();
  return depth_;
}

void JsonWriter::open(char bracket) {
  beginValue();
  out_ += bracket;
  counts_.push_back(0);
  ++depth_;
}

void JsonWriter::close(char bracket) {
  --depth_;
  if (counts_.back() > 0) breakLine(false);
  counts_.pop_back();
  out_ += bracket;
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
  if (appendQuoted(name, ": ", {}, false)) {
    afterKey_ = true;
    return;
  }
  beginValue();
  appendJsonString(out_, name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::string(std::string_view utf8) {
  if (appendQuoted(utf8, {}, {}, false)) return;
  beginValue();
  appendJsonString(out_, utf8);
}

void JsonWriter::number(float value) {
  beginValue();
  char digits[kJsonNumberRoom];
  out_.append(digits, numbers_.write(digits, value));
}

void JsonWriter::integer(long long value) {
  beginValue();
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void JsonWriter::boolean(bool value) {
  beginValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::null() {
  beginValue();
  out_ += "null";
}

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// A text with escapes, quoted, at `to` (room for six bytes a byte and the
// quotes). Runs without an escape are copied whole.
char* writeEscapedJsonString(char* to, std::string_view utf8) {
  *to++ = '"';
  std::size_t run = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (!jsonNeedsEscape(c)) continue;
    to = std::copy(utf8.begin() + static_cast<std::ptrdiff_t>(run), utf8.begin() + static_cast<std::ptrdiff_t>(i), to);
    run = i + 1;
    *to++ = '\\';
    switch (c) {
      case '"': *to++ = '"'; break;
      case '\\': *to++ = '\\'; break;
      case '\b': *to++ = 'b'; break;
      case '\t': *to++ = 't'; break;
      case '\n': *to++ = 'n'; break;
      case '\f': *to++ = 'f'; break;
      case '\r': *to++ = 'r'; break;
      default: {
        const auto code = static_cast<unsigned char>(c);
        *to++ = 'u';
        *to++ = '0';
        *to++ = '0';
        *to++ = kHexDigits[code >> 4];
        *to++ = kHexDigits[code & 0xF];
      }
    }
  }
  to = std::copy(utf8.begin() + static_cast<std::ptrdiff_t>(run), utf8.end(), to);
  *to++ = '"';
  return to;
}

}  // namespace

// Nearly every text and every key needs no escape: each is copied eight
// bytes at a time as it is looked at, and written again escaped only where
// a byte needs it.
void putJsonString(TextCursor& out, std::string_view utf8) {
  const char* const from = utf8.data();
  const std::size_t size = utf8.size();
  out.room(size + 2);
  char* const to = out.at();
  *to = '"';
  bool escape = false;
  if (size >= 8) {
    std::uint64_t eight;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      std::memcpy(&eight, from + at, 8);
      escape |= someNeedsEscape(eight);
      std::memcpy(to + 1 + at, &eight, 8);
    }
    // The last eight, overlapping those before.
    std::memcpy(&eight, from + size - 8, 8);
    escape |= someNeedsEscape(eight);
    std::memcpy(to + 1 + size - 8, &eight, 8);
  } else if (size >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, from, 4);
    std::memcpy(&last, from + size - 4, 4);
    escape = someNeedsEscape(first | std::uint64_t{last} << 32);
    std::memcpy(to + 1, &first, 4);
    std::memcpy(to + 1 + size - 4, &last, 4);
  } else {
    for (std::size_t at = 0; at < size; ++at) {
      escape |= jsonNeedsEscape(from[at]);
      to[1 + at] = from[at];
    }
  }
  if (escape) {
    out.room(6 * size + 2);
    out.moveTo(writeEscapedJsonString(out.at(), utf8));
    return;
  }
  to[size + 1] = '"';
  out.moveTo(to + size + 2);
}

void appendJsonString(std::string& out, std::string_view utf8) {
  TextCursor cursor(out, utf8.size() + 2);
  putJsonString(cursor, utf8);
}

}  // namespace bestiary
