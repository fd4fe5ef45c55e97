#pragma once

#include "rules/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The humanoid, quadruped or legless hit-location table. With a model,
// records the body plan and the rows.
void printHitLocations(OutputChannels& out, const CreatureRecord& creature, const SheetValues& values,
                       SheetModel* model = nullptr);

// -1 for small creatures up to +3 for huge ones; shifts the hit-location penalties.
float sizeModifier(float weightPounds);

}  // namespace bestiary
