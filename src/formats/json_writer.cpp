#include "formats/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "formats/json_number.h"

namespace bestiary {

void JsonWriter::breakLine(bool comma) {
  // A comma, the line end and the indent of sheets' few levels in one copy;
  // a deeper level pads on in steps.
  static constexpr std::string_view kBreak = ",\n                                ";
  constexpr std::size_t kBlanks = kBreak.size() - 2;
  std::size_t blanks = static_cast<std::size_t>(depth_) * 2;
  const std::size_t from = comma ? 0 : 1;
  if (blanks <= kBlanks) {
    out_.append(kBreak.data() + from, 2 - from + blanks);
    return;
  }
  out_.append(kBreak, from, 2 - from);
  for (; blanks > kBlanks; blanks -= kBlanks) out_.append(kBreak, 2, kBlanks);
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
  beginValue();
  appendJsonString(out_, name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::string(std::string_view utf8) {
  beginValue();
  appendJsonString(out_, utf8);
}

void JsonWriter::number(float value) {
  beginValue();
  appendJsonNumber(out_, value);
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
