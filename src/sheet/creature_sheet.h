#pragma once

#include <string_view>

#include "rules/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The sections of a creature sheet, written in this order to the current
// output channel. The export file gets rows the screen does not.

// Clears the screen (also when exporting), then the centred title and the
// attribute box with armour, move, weight and reach. Sets sheetTitle and
// armourPoints.
void printSheetHeader(OutputChannels& out, const CreatureRecord& creature, SheetValues& values);
// The humanoid, quadruped or legless hit-location table.
void printHitLocations(OutputChannels& out, const CreatureRecord& creature, const SheetValues& values);
// Wound rows, skills and abilities lines, and in the file the effect grid.
// Caps sheetStrength and sheetHitPoints at 68.
void printWoundSection(OutputChannels& out, const CreatureRecord& creature, SheetValues& values);
// The attack table by die roll; its bottom rule gets no line end.
void printAttackTable(OutputChannels& out, const CreatureRecord& creature, SheetValues& values);

// Building blocks of the sections.

// The weight shown on the sheet, in kilograms, coarser the heavier it is.
float displayWeightKg(float weightPounds);
// -1 for small creatures up to +3 for huge ones; shifts the hit-location penalties.
float sizeModifier(float weightPounds);
// The right part of a wound row: one mark per point centred in 68 characters,
// then the closing bar and a line end.
void woundMarks(OutputChannels& out, float count);
// A free-text row: the text centred between two bars, with a line end.
void centredTextLine(OutputChannels& out, std::string_view text);

// All four sections in order.
void printCreatureSheet(OutputChannels& out, const CreatureRecord& creature, SheetValues& values);

}  // namespace bestiary
