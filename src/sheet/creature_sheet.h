#pragma once

#include "catalogue/creature_record.h"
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

// All four sections in order.
void printCreatureSheet(OutputChannels& out, const CreatureRecord& creature, SheetValues& values);

}  // namespace bestiary
