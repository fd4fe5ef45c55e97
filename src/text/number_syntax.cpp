/*
 * Scans the text once from left to right with a single index that skipDigits() advances through
 * its reference parameter.
 */
#include "text/number_syntax.h"

namespace bestiary {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits from at; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  return at - start;
}

}  // namespace

bool isNumberText(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = skipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    // Digits on both sides of the point are summed, so "1." and ".9954" pass while "." fails.
    digits += skipDigits(text, at);
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (skipDigits(text, at) == 0) return false;
  }
  // Leftover characters reject the text: "2D6" stops at index 1 of 3.
  return at == text.size();
}

}  // namespace bestiary
