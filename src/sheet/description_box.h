#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_printer.h"

namespace bestiary {

// The lines of a description broken at the last space within 77 characters
// and justified (every line but the last widened to 77 characters).
std::vector<std::string> justifiedLines(std::string_view text);

// The framed, justified description, given in code page 437.
void printDescriptionBox(SheetPrinter& out, std::string_view text);

}  // namespace bestiary
