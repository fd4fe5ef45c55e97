#pragma once

#include <string_view>

#include "rules/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// Wound rows, skills and abilities lines, and in the file the effect grid.
// Caps sheetStrength and sheetHitPoints at 68. With a model, records the
// wound rows, text lines and effect grid, the file-only ones included.
void printWoundSection(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                       SheetModel* model = nullptr);

// The right part of a wound row: one mark per point centred in 68 characters,
// then the closing bar and a line end.
void woundMarks(OutputChannels& out, float count);
// A free-text row: the text centred between two bars, with a line end.
void centredTextLine(OutputChannels& out, std::string_view text);

}  // namespace bestiary
