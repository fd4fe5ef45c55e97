#pragma once

#include "rules/creature_record.h"

namespace bestiary {

struct DamageCode {
  float dice = 0;
  float adds = 0;
  bool operator==(const DamageCode&) const = default;
};

// Damage code from a working strength: the coarse banded table.
DamageCode bandedDamage(float damageStrength);
// Damage code from a working strength: the swing table.
DamageCode swingDamage(float damageStrength);

// Sets damageDice and damageAdds of a creature from its own strength, attack
// name and damage type.
void creatureDamage(CreatureRecord& creature);

}  // namespace bestiary
