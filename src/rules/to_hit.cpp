/*
 * Combines melee level and dexterity modifier into one number and writes it behind the reach code,
 * so all three fields must be set first.
 */
#include "rules/to_hit.h"

#include "rules/attribute_modifier.h"
#include "text/number_text.h"

namespace bestiary {

float toHitNumber(const CreatureRecord& creature) {
  return 8.0f - creature.meleeLevel - attributeModifier(creature.dexterity);
}

void appendToHit(CreatureRecord& creature) {
  // No separator is added, since the number's text brings a leading blank or a minus sign. A
  // second call would append a second number.
  creature.reach += numberToText(toHitNumber(creature)) + "+";
}

}  // namespace bestiary
