#pragma once

#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The title and the attribute box with armour, move, weight and reach: the
// profile code, title, attributes (before the wound rows cap them), armour,
// move, weight and range of the sheet.
void buildSheetHeader(const CreatureRecord& creature, Sheet& sheet);

// The centred title and the attribute box.
void printSheetHeader(SheetPrinter& out, const Sheet& sheet);

// The field of an attribute value, the modifiers, armour or move.
const NumericField& headerField(SheetField field);

// The weight field of the unit "g", "kg" or "t".
const NumericField& weightField(std::string_view unit);

// The weight shown on the sheet, in kilograms, coarser the heavier it is.
float displayWeightKg(float weightPounds);

}  // namespace bestiary
