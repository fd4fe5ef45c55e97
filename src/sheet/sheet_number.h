#pragma once

#include <cstddef>
#include <string>

#include "sheet/sheet.h"
#include "text/numeric_template.h"

namespace bestiary {

// A working value and the number field `field` of the layout shows for it.
// Fault 6 for a value without digits (infinite).
SheetNumber sheetNumber(const NumericTemplate& layout, std::size_t field, float value);

// A value's text form as numberToText() writes it (" 7", "-12", " 3.166667"),
// appended: a whole number below 10^7, as the sheets' armour, move and to-hit
// numbers mostly are, straight from its digits (which are all of its seven
// significant ones); any other value through numberToText().
void appendNumberText(std::string& out, float value);

}  // namespace bestiary
