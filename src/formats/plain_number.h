#pragma once

#include <string>
#include <string_view>

#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"

namespace bestiary {

// A sheet number as text for the document formats: the shortest decimal that
// reads back as the same float, with no exponent for sheet-sized numbers.
std::string plainNumber(float value);
void appendPlainNumber(std::string& out, float value);

// A sheet's number as the sheet's field prints it, without the field's
// blanks: "+ 0", "- 3", "27", "%136" (plain ASCII).
std::string printedNumber(const SheetNumber& number, SheetField field);
void appendPrintedNumber(std::string& out, const SheetNumber& number, SheetField field);

// A shown weight with its unit: "451 g", "360.8 kg", "1.2 t".
std::string weightText(float value, std::string_view unit);

}  // namespace bestiary
