#pragma once

#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The body plan and the ten hit locations with their penalties and points,
// from the attributes the header put on the sheet.
void buildHitLocations(const CreatureRecord& creature, Sheet& sheet);

// The humanoid, quadruped or legless hit-location table.
void printHitLocations(SheetPrinter& out, const Sheet& sheet);

// The penalty or points field, alike in every location cell.
const NumericField& locationField(SheetField field);

// -1 for small creatures up to +3 for huge ones; shifts the hit-location penalties.
float sizeModifier(float weightPounds);

}  // namespace bestiary
