/*
 * Turns a float into its shortest fixed decimal text, alone or followed by a blank and a unit.
 */
#include "formats/number_text.h"

#include <charconv>

namespace bestiary {

std::string plainNumber(float value) {
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  // No terminating null is written, so result.ptr alone marks where the text ends.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string weightText(float value, const std::string& unit) { return plainNumber(value) + " " + unit; }

}  // namespace bestiary
