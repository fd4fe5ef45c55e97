#pragma once

#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace bestiary {

// A sheet number as text for the document formats: the shortest decimal that
// reads back as the same float, with no exponent for sheet-sized numbers.
std::string plainNumber(float value);
void appendPlainNumber(std::string& out, float value);

// A sheet's number as the sheet prints it, without the blanks around it:
// "+ 0", "- 3", "27" (UTF-8; the template fields are plain ASCII).
std::string printedNumber(const SheetNumber& number);

// A shown weight with its unit: "451 g", "360.8 kg", "1.2 t".
std::string weightText(float value, std::string_view unit);

}  // namespace bestiary
