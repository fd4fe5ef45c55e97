#pragma once

#include <vector>

#include "rules/creature_record.h"
#include "console/random.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The sheet step's preparation of an entry's sheet values.
using PrepareSheetValues = void (*)(const CreatureRecord& creature, SheetValues& values);

// The first count animals the encounter loop shows for a habitat, as sheet
// models with their animal details, drawn from random as start-up left it
// (a seed N means state N × 256). A habitat outside 1-15 becomes a random one
// for all of them, as in the loop.
std::vector<SheetModel> encounterSheets(float habitatNumber, int count, RandomGenerator& random,
                                        PrepareSheetValues prepare);

}  // namespace bestiary
