#pragma once

#include "console/catalogue_items.h"
#include "console/catalogue_reader.h"
#include "console/random.h"
#include "console/text_screen.h"
#include <string>

#include "rules/creature_record.h"

namespace bestiary {

// Loads the set whose first record the reader stands at into entries 1 to N (and
// its terminator into N + 1), converting every value to the sheet's scale and
// rolling each creature that has a weight range. Echoes the names in 14-column
// zones on the echo screen, when there is one (the interactive program's), and
// sets creatureCount = N. Does not print the count line.
void loadCreatureSet(CatalogueItems& reader, CreatureTable& table, RandomGenerator& random, TextScreen* echo);

// Reads one record into the entry and converts it as loading does, without
// rolling it or working out its damage: strength, hit points and move derived
// where missing, the melee skill attached, the low ends of the ranges set.
// Returns the first three characters of the name as read.
std::string convertRecord(CatalogueItems& reader, CreatureRecord& creature, TextScreen* echo);

// Rolls strength, hit points and weight of one entry inside its ranges with one
// shared random fraction, then recomputes its damage.
void rollCreature(CreatureRecord& creature, RandomGenerator& random);
// The same roll with a given fraction r in [0, 1).
void rollCreatureWith(CreatureRecord& creature, float r);
// That roll's strength, hit points and weight alone, without the damage.
void rollRangesWith(CreatureRecord& creature, float r);

}  // namespace bestiary
