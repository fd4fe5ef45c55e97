#pragma once

#include "catalogue/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The humanoid, quadruped or legless hit-location table.
void printHitLocations(OutputChannels& out, const CreatureRecord& creature, const SheetValues& values);

// -1 for small creatures up to +3 for huge ones; shifts the hit-location penalties.
float sizeModifier(float weightPounds);

}  // namespace bestiary
