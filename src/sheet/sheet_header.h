#pragma once

#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The title and the attribute box with armour, move, weight and reach: the
// profile code, title, attributes (before the wound rows cap them), armour,
// move, weight and range of the sheet.
void buildSheetHeader(const CreatureRecord& creature, Sheet& sheet);

// The centred title and the attribute box.
void printSheetHeader(SheetPrinter& out, const Sheet& sheet);

// The weight shown on the sheet, in kilograms, coarser the heavier it is.
float displayWeightKg(float weightPounds);

}  // namespace bestiary
