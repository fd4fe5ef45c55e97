/*
 * Turns a creature's strength into dice and adds by one of two tables. creatureDamage rounds the
 * strength to a whole number, picks the table from the attack name and writes the code back into
 * the same record. The damage type scales the strength on the banded path only.
 */
#include "rules/creature_damage.h"

#include "text/conversions.h"

namespace bestiary {

DamageCode bandedDamage(float damageStrength) {
  float strength = damageStrength + 5.0f;
  DamageCode code{1, 0};
  if (strength < 8) {
    code.adds = -5;
  } else if (strength < 11) {
    code.adds = -4;
  } else if (strength < 14) {
    code.adds = -3;
  } else if (strength < 17) {
    code.adds = -2;
  } else if (strength < 21) {
    code.adds = -1;
  } else {
    // Each 20 points make a die and the quarters of the rest set the adds: 31 has become 35 here,
    // 35 / 20 = 1.75, and the last quarter goes up to 2D-1.
    strength = strength - 1.0f;
    code.dice = floorValue(strength / 20.0f);
    const float fraction = strength / 20.0f - code.dice;
    if (fraction >= 0.75f) {
      code.adds = -1;
      code.dice = code.dice + 1.0f;
    } else if (fraction >= 0.5f) {
      code.adds = 2;
    } else if (fraction >= 0.25f) {
      code.adds = 1;
    }
  }
  return {toWhole16(code.dice), toWhole16(code.adds)};
}

DamageCode swingDamage(float damageStrength) {
  // The equality rows need a whole strength, which creatureDamage supplies.
  if (damageStrength <= 5) return {1, -5};
  if (damageStrength == 6) return {1, -4};
  if (damageStrength == 7) return {1, -3};
  if (damageStrength == 8) return {1, -2};
  if (damageStrength == 9) return {1, -1};
  if (damageStrength == 10) return {1, 0};
  // Four points make a die: 13 has an excess of 4, so 2 dice and adds of (1 - 2 + 1) x 4 - 1 = -1.
  const float excess = damageStrength - 9.0f;
  const float dice = floorValue(excess / 4.0f) + 1.0f;
  const float adds = toWhole16((excess / 4.0f - dice + 1.0f) * 4.0f - 1.0f);
  return {toWhole16(dice), toWhole16(adds)};
}

void creatureDamage(CreatureRecord& creature) {
  float damageStrength = toWhole16(creature.strength);
  DamageCode code;
  if (creature.attackName == "2") {
    code = swingDamage(damageStrength);
  } else {
    // Scales the creature's unrounded strength, so 5.5 doubles to 11 and not to 12.
    if (creature.damageType == "cru") damageStrength = toWhole16(creature.strength / 2.0f);
    if (creature.damageType == "imp") damageStrength = toWhole16(creature.strength * 2.0f);
    code = bandedDamage(damageStrength);
  }
  creature.damageDice = code.dice;
  creature.damageAdds = code.adds;
}

}  // namespace bestiary
