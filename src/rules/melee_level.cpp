/*
 * Lets each bound that is passed overwrite the level before it, so the tests must stay in
 * ascending order: 14 passes four of them and ends at 4.
 */
#include "rules/melee_level.h"

namespace bestiary {

float meleeLevelFor(float dexterityRaw) {
  float level = 0;
  if (dexterityRaw > 10) level = 1;
  if (dexterityRaw > 11) level = 2;
  if (dexterityRaw > 12) level = 3;
  if (dexterityRaw > 13) level = 4;
  if (dexterityRaw > 15) level = 5;
  if (dexterityRaw > 17) level = 6;
  return level;
}

}  // namespace bestiary
