#pragma once

#include <string_view>

#include "console/output_channel.h"
#include "rules/creature_record.h"
#include "sheet/attack_table.h"
#include "sheet/hit_locations.h"
#include "sheet/sheet_header.h"
#include "sheet/sheet_values.h"
#include "sheet/wound_section.h"

namespace bestiary {

// The sections of a creature sheet, written in this order to the current
// output channel: header, hit locations, wound section, attack table. The
// export file gets rows the screen does not.
void printCreatureSheet(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                        SheetModel* model = nullptr);

}  // namespace bestiary
