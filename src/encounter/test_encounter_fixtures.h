#pragma once

// Fixtures of the encounter tests.

#include <cstdint>

#include "sources/random.h"

namespace bestiary::testing {

// A generator whose next fraction is the given one (a multiple of 2^-24):
// the state before it is found by inverting the generator's step.
inline RandomGenerator generatorYielding(double fraction) {
  constexpr std::uint32_t kMultiplier = RandomGenerator::kMultiplier;
  constexpr std::uint32_t kIncrement = RandomGenerator::kIncrement;
  std::uint32_t inverse = kMultiplier;  // Newton steps double the correct low bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
  const auto target = static_cast<std::uint32_t>(fraction * 16777216.0);
  RandomGenerator random;
  random.setState(((target - kIncrement) * inverse) & 0xFFFFFF);
  return random;
}

}  // namespace bestiary::testing
