/*
 * Decides where well-formed UTF-8 characters begin and end, and builds on that to name, escape and
 * shorten text. utf8SequenceLength is the one judge of validity; the other functions step through
 * a text by its answer. Where it gives 0, the loops take a single byte instead, so they get past
 * broken input without stalling.
 */
#include "text/utf8_text.h"

#include <cstdio>

namespace bestiary {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string hexEscape(const char* form, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, form, value);
  return escaped;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The second byte's range rules out overlong forms, surrogates and codes
  // beyond U+10FFFF.
  unsigned char secondLowest = 0x80;
  unsigned char secondHighest = 0xBF;
  // C0 and C1 are left out because they could only encode codes below 0x80, which take one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 AF fails here: its second byte 80 is below A0, so the code would have fitted a shorter
    // sequence.
    if (lead == 0xE0) secondLowest = 0xA0;
    if (lead == 0xED) secondHighest = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLowest = 0x90;
    if (lead == 0xF4) secondHighest = 0x8F;
  } else {
    return 0;
  }
  // Checked before any later byte is read; `at` is below the size here, so the subtraction cannot
  // wrap.
  if (text.size() - at < length) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < secondLowest || second > secondHighest) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
  }
  return length;
}

std::string codePointText(std::string_view character) {
  const std::size_t length = utf8SequenceLength(character, 0);
  if (length == 0) return "";
  const auto lead = static_cast<unsigned char>(character[0]);
  // The mask keeps the lead byte's code bits. For E2 82 AC the length is 3, so the mask is 0F and
  // leaves 2; adding six bits from each later byte gives 82, then 20AC.
  unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(character[i]) & 0x3Fu);
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", code);
  return text;
}

std::string printableText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    if (length == 0) {
      shown += hexEscape("\\x%02X", byte);
      ++at;
      continue;
    }
    if (length == 1) {
      if (byte == '\n') {
        shown += "\\n";
      } else if (byte == '\t') {
        shown += "\\t";
      } else if (byte == '\r') {
        shown += "\\r";
      } else if (byte < 32 || byte == 127) {
        shown += hexEscape("\\x%02X", byte);
      } else {
        shown += static_cast<char>(byte);
      }
    } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      // U+0080 to U+009F: the C1 controls, which some terminals obey.
      shown += hexEscape("\\u%04X", static_cast<unsigned char>(text[at + 1]));
    } else {
      shown.append(text.substr(at, length));
    }
    at += length;
  }
  return shown;
}

std::string shortenedText(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t counted = 0; at < text.size() && counted < characters; ++counted) {
    const std::size_t length = utf8SequenceLength(text, at);
    at += length == 0 ? 1 : length;
  }
  // Reaching the end means nothing was cut, so "wolf" at 4 characters gets no dots.
  if (at >= text.size()) return std::string(text);
  return std::string(text.substr(0, at)) + "...";
}

}  // namespace bestiary
