/*
 * Draws fractions from a 24-bit state whose upper 16 bits can be reseeded from a time of day.
 */
#include "sources/random.h"

#include <bit>

namespace bestiary {

float RandomGenerator::nextRandom() {
  state_ = (state_ * kMultiplier + kIncrement) & 0xFFFFFFu;
  // A float holds 24 bits exactly, so this never rounds up to 1.
  return static_cast<float>(state_) / 16777216.0f;
}

void RandomGenerator::seedFromTime(float timeOfDay) {
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(timeOfDay));
  std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
  high ^= high >> 16;
  state_ = ((high << 8) & 0xFFFF00u) | (state_ & 0xFFu);
}

}  // namespace bestiary
