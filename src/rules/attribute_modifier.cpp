/*
 * Uses fixed modifiers below 9, then adds one for every three points with no upper limit, so 14
 * gives floor(5 / 3) + 1 = 2.
 */
#include "rules/attribute_modifier.h"

#include "text/conversions.h"

namespace bestiary {

float attributeModifier(float value) {
  if (value < 1) return -3;
  if (value < 3) return -2;
  if (value < 6) return -1;
  if (value < 9) return 0;
  return floorValue((value - 9.0f) / 3.0f) + 1.0f;
}

}  // namespace bestiary
