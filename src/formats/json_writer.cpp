#include "formats/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "formats/json_number.h"

namespace bestiary {

void JsonWriter::indent(int depth) { out_.append(static_cast<std::size_t>(depth) * 2, ' '); }

void JsonWriter::beginValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (counts_.empty()) return;
  out_ += counts_.back()++ > 0 ? ",\n" : "\n";
  indent(depth_);
}

void JsonWriter::open(char bracket) {
  beginValue();
  out_ += bracket;
  counts_.push_back(0);
  ++depth_;
}

void JsonWriter::close(char bracket) {
  --depth_;
  if (counts_.back() > 0) {
    out_ += '\n';
    indent(depth_);
  }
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

void appendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace bestiary
