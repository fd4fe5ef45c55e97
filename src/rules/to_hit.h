#pragma once

#include "rules/creature_record.h"

namespace bestiary {

// The number a creature needs to hit: 8 less its melee level and its
// dexterity modifier.
float toHitNumber(const CreatureRecord& creature);

// Appends the to-hit number and "+" to the creature's reach code ("C,1" -> "C,14+").
void appendToHit(CreatureRecord& creature);

}  // namespace bestiary
