#pragma once

#include "rules/creature_record.h"

namespace bestiary {

// The number a creature needs to hit: 8 less its melee level and its
// dexterity modifier.
float toHitNumber(const CreatureRecord& creature);

// Appends the to-hit number in its text form and "+" to the creature's reach
// code ("C,1" -> "C,1 4+").
void appendToHit(CreatureRecord& creature);

}  // namespace bestiary
