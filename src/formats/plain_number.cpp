#include "formats/plain_number.h"

#include <charconv>

#include "text/blanks_trimmed.h"

namespace bestiary {

void appendPlainNumber(std::string& out, float value) {
  if (value == 0) {  // no "-0"
    out += '0';
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  out.append(buffer, result.ptr);
}

std::string plainNumber(float value) {
  std::string text;
  appendPlainNumber(text, value);
  return text;
}

std::string weightText(float value, std::string_view unit) { return plainNumber(value) + " " + std::string(unit); }

std::string printedNumber(const SheetNumber& number) { return std::string(blanksTrimmed(number.text)); }

}  // namespace bestiary
