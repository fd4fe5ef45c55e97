#pragma once

#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The model of the sheet that printCreatureSheet draws for a creature whose
// sheet values are prepared, taken from the printers themselves on a scratch
// screen, with the export's description and closing-record values. The values
// change as the printers change them (caps, attack label), so a series of
// sheets keeps one SheetValues as the program does.
SheetModel recordSheet(const CreatureRecord& creature, SheetValues& values, std::string_view modeLetter);

}  // namespace bestiary
