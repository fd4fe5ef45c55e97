#pragma once

namespace bestiary {

// Strength and hit points on the catalogue's scale grow too fast for the
// sheet: floor(sqrt(value x 15)), the product in single precision, the root
// and the floor in double.
float rootRule(float value);

}  // namespace bestiary
