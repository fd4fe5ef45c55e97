#pragma once

#include "sources/random.h"

namespace bestiary {

// Two six-sided dice: 2 to 14, the sum of two fractions rounded half to even.
float roll2D(RandomGenerator& random);
// Three six-sided dice: 3 to 21, likewise.
float roll3D(RandomGenerator& random);

}  // namespace bestiary
