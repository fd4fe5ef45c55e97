#include "formats/json_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// Eight bytes at a time: a control character, a quote or a backslash. A
// borrow may also flag a byte after one that needs nothing; such a text only
// takes the slow path, which escapes exactly.
bool hasEscape(std::string_view utf8) {
  std::size_t at = 0;
  for (; at + 8 <= utf8.size(); at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, utf8.data() + at, 8);
    // Bytes below 0x20 borrow when 0x20 is taken from them, unless their
    // high bit is set (UTF-8 bytes), which the mask leaves out.
    const bool control = ((eight - kEveryByte * 0x20) & ~eight & kHighBits) != 0;
    if (control || hasZeroByte(eight ^ (kEveryByte * '"')) || hasZeroByte(eight ^ (kEveryByte * '\\'))) return true;
  }
  for (; at < utf8.size(); ++at) {
    if (jsonNeedsEscape(utf8[at])) return true;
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
  char digits[32];
  std::string_view text;
  if (std::floor(value) == value && std::fabs(value) < 1e15f) {
    text = std::string_view(digits, static_cast<std::size_t>(
                                        std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value)).ptr -
                                        digits));
  } else if (const WrittenNumber* kept = keptNumber(value)) {
    text = std::string_view(kept->text.data(), kept->length);
  }
  if (!text.empty() && appendQuoted(name, ": ", text, false)) return;
  key(name);
  number(value);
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
  if (std::floor(value) == value && std::fabs(value) < 1e15f) {
    appendJsonNumber(out_, value);
    return;
  }
  // A fraction's shortest digits cost a conversion there and back; a run of
  // sheets repeats few of them, so each is kept by its bits once written.
  if (const WrittenNumber* known = keptNumber(value)) {
    out_.append(known->text.data(), known->length);
    return;
  }
  const auto bits = std::bit_cast<std::uint32_t>(value);
  WrittenNumber& kept = written_[keptSlot(bits)];
  const std::size_t start = out_.size();
  appendJsonNumber(out_, value);
  const std::size_t length = out_.size() - start;
  if (length > kept.text.size()) return;
  kept.bits = bits;
  kept.length = static_cast<unsigned char>(length);
  out_.copy(kept.text.data(), length, start);
}

std::size_t JsonWriter::keptSlot(std::uint32_t bits) const { return (bits ^ (bits >> 11) ^ (bits >> 22)) % written_.size(); }

const JsonWriter::WrittenNumber* JsonWriter::keptNumber(float value) const {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const WrittenNumber& kept = written_[keptSlot(bits)];
  return kept.length > 0 && kept.bits == bits ? &kept : nullptr;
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

void appendJsonEscape(std::string& out, char c) {
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\t': out += "\\t"; break;
    case '\n': out += "\\n"; break;
    case '\f': out += "\\f"; break;
    case '\r': out += "\\r"; break;
    default: {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    }
  }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view utf8) {
  std::size_t first = 0;
  while (first < utf8.size() && !jsonNeedsEscape(utf8[first])) ++first;
  if (first == utf8.size()) {
    // Nearly every text and every key: quoted in one copy.
    const std::size_t at = out.size();
    out.resize(at + utf8.size() + 2);
    char* to = out.data() + at;
    to[0] = '"';
    if (!utf8.empty()) std::memcpy(to + 1, utf8.data(), utf8.size());
    to[utf8.size() + 1] = '"';
    return;
  }
  out += '"';
  // Runs without an escape are copied whole.
  std::size_t run = 0;
  for (std::size_t i = first; i < utf8.size(); ++i) {
    if (!jsonNeedsEscape(utf8[i])) continue;
    out.append(utf8, run, i - run);
    appendJsonEscape(out, utf8[i]);
    run = i + 1;
  }
  out.append(utf8, run);
  out += '"';
}

}  // namespace bestiary
