#pragma once

#include "rules/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// Clears the screen (also when exporting), then the centred title and the
// attribute box with armour, move, weight and reach. Sets sheetTitle and
// armourPoints. With a model, records what it prints there.
void printSheetHeader(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                      SheetModel* model = nullptr);

// The weight shown on the sheet, in kilograms, coarser the heavier it is.
float displayWeightKg(float weightPounds);

}  // namespace bestiary
