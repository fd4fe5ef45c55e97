#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "formats/text_cursor.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"
#include "text/digit_pairs.h"

namespace bestiary {

// A sheet number as text for the document formats: the shortest decimal that
// reads back as the same float, with no exponent for sheet-sized numbers.
std::string plainNumber(float value);
void appendPlainNumber(std::string& out, float value);
void putPlainNumber(TextCursor& out, float value);

// A sheet's number as the sheet's field prints it, without the field's
// blanks: "+ 0", "- 3", "27", "%136" (plain ASCII).
std::string printedNumber(const SheetNumber& number, SheetField field);
void appendPrintedNumber(std::string& out, const SheetNumber& number, SheetField field);
// The same in a field looked up once (sheetField()) for many numbers.
void putPrintedNumber(TextCursor& out, const SheetNumber& number, const NumericField& field);

// A value as a field of that shape prints it (appendFieldText()), without
// the blanks the field pads with before its digits.
void appendPrintedField(std::string& out, const NumericField& field, float value);

// A shown weight with its unit: "451 g", "360.8 kg", "1.2 t".
std::string weightText(float value, std::string_view unit);

// A whole number's digits, with its minus, written at `to` (room for 11
// bytes); returns the end. Most of a sheet's numbers have one or two digits.
inline char* writeWholeNumber(char* to, std::int32_t value) {
  auto magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) {
    *to++ = '-';
    magnitude = 0u - magnitude;
  }
  if (magnitude < 10) {
    *to = static_cast<char>('0' + magnitude);
    return to + 1;
  }
  if (magnitude < 100) {
    std::memcpy(to, kDigitPairs.data() + 2 * magnitude, 2);
    return to + 2;
  }
  return std::to_chars(to, to + 10, magnitude).ptr;
}

}  // namespace bestiary
