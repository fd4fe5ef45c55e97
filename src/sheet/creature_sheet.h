#pragma once

#include "sheet/sheet.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The sections of a sheet in their order: header, hit locations, wound
// section, attack table; to a file with the rows only the file gets. The
// screen and the export file print through it, in code page 437.
void printCreatureSheet(SheetPrinter& out, const Sheet& sheet);

}  // namespace bestiary
