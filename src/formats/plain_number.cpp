#include "formats/plain_number.h"

#include <charconv>

namespace bestiary {

std::string plainNumber(float value) {
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string weightText(float value, std::string_view unit) { return plainNumber(value) + " " + std::string(unit); }

std::string printedNumber(const SheetNumber& number) {
  const auto first = number.text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return number.text.substr(first, number.text.find_last_not_of(' ') - first + 1);
}

}  // namespace bestiary
