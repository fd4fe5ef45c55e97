#pragma once

#include "console/catalogue_items.h"
#include "console/catalogue_reader.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "rules/creature_record.h"

namespace bestiary {

// Loads the set whose first record the reader stands at into entries 1 to N (and
// its terminator into N + 1), converting every value to the sheet's scale and
// rolling each creature that has a weight range. Echoes the names in 14-column
// zones on the echo screen, when there is one (the interactive program's), and
// sets creatureCount = N. Does not print the count line.
void loadCreatureSet(CatalogueItems& reader, CreatureTable& table, RandomGenerator& random, TextScreen* echo);

// Rolls strength, hit points and weight of one entry inside its ranges with one
// shared random fraction, then recomputes its damage.
void rollCreature(CreatureRecord& creature, RandomGenerator& random);
// The same roll with a given fraction r in [0, 1).
void rollCreatureWith(CreatureRecord& creature, float r);

}  // namespace bestiary
