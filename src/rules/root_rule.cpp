/*
 * Takes the floor last, so 308 gives sqrt(4620), about 67.97, and ends at 67.
 */
#include "rules/root_rule.h"

#include <cmath>

namespace bestiary {

float rootRule(float value) {
  const float product = value * 15.0f;
  return static_cast<float>(std::floor(std::sqrt(static_cast<double>(product))));
}

}  // namespace bestiary
