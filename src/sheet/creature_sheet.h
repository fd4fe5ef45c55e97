#pragma once

#include "console/text_screen.h"
#include "sheet/sheet.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The sections of a sheet in their order: header, hit locations, wound
// section, attack table; to a file with the rows only the file gets.
void printCreatureSheet(SheetPrinter& out, const Sheet& sheet);

// The sheet on a cleared screen, from its first row.
void drawSheet(TextScreen& screen, const Sheet& sheet);

}  // namespace bestiary
