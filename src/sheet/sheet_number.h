#pragma once

#include <cstddef>

#include "sheet/sheet.h"
#include "text/numeric_template.h"

namespace bestiary {

// A working value and the number field `field` of the layout shows for it.
// Fault 6 for a value without digits (infinite).
SheetNumber sheetNumber(const NumericTemplate& layout, std::size_t field, float value);

}  // namespace bestiary
