#include "formats/plain_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "text/numeric_template.h"

namespace bestiary {

void appendPlainNumber(std::string& out, float value) {
  if (value == 0) {  // no "-0"
    out += '0';
    return;
  }
  char buffer[64];
  // A whole number below 2^24 has its own digits as its shortest form.
  if (std::floor(value) == value && std::fabs(value) < 0x1p24f) {
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int32_t>(value)).ptr);
    return;
  }
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  out.append(buffer, result.ptr);
}

std::string plainNumber(float value) {
  std::string text;
  appendPlainNumber(text, value);
  return text;
}

std::string weightText(float value, std::string_view unit) { return plainNumber(value) + " " + std::string(unit); }

void appendPrintedNumber(std::string& out, const SheetNumber& number, SheetField field) {
  const std::size_t start = out.size();
  appendFieldText(out, sheetField(field), number.value);
  // A field pads on the left only, after a leading sign ("+ 0" keeps its blank).
  const std::size_t digits = out.find_first_not_of(' ', start);
  out.erase(start, (digits == std::string::npos ? out.size() : digits) - start);
}

std::string printedNumber(const SheetNumber& number, SheetField field) {
  std::string text;
  appendPrintedNumber(text, number, field);
  return text;
}

}  // namespace bestiary
