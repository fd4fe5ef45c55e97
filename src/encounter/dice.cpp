#include "encounter/dice.h"

#include "text/conversions.h"

namespace bestiary {

// The fractions are drawn one statement at a time so their order is fixed.
float roll2D(RandomGenerator& random) {
  float sum = 6.0f * random.nextRandom();
  sum = sum + 6.0f * random.nextRandom();
  return toWhole16(sum) + 2.0f;
}

float roll3D(RandomGenerator& random) {
  float sum = 6.0f * random.nextRandom();
  sum = sum + 6.0f * random.nextRandom();
  sum = sum + 6.0f * random.nextRandom();
  return toWhole16(sum) + 3.0f;
}

}  // namespace bestiary
