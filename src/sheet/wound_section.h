#pragma once

#include <string>
#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The wound rows, the text rows and the effect grid, from the attributes the
// header put on the sheet capped at the 68 marks a row holds.
void buildWoundSection(const CreatureRecord& creature, Sheet& sheet);

// Wound rows, skills and abilities lines, and in the file the armour row and
// the effect grid.
void printWoundSection(SheetPrinter& out, const Sheet& sheet);

// The marks field of a wound row, or a number field of the effect grid.
const NumericField& woundField(SheetField field);

// The right part of a wound row, appended: one mark per point centred in 68
// characters, then the closing bar.
void appendWoundMarks(std::string& out, float count, SheetEncoding encoding = SheetEncoding::cp437);
// A free-text row, appended: the text centred between two bars, in code page 437.
void appendCentredTextLine(std::string& out, std::string_view text);

}  // namespace bestiary
