#pragma once

namespace bestiary {

// Pounds times this give kilograms: the creature table keeps pounds, the
// sheet and the size formulas work in kilograms. Widened to double in use.
inline constexpr double kKilogramsPerPound = 0.451;

}  // namespace bestiary
