#pragma once

#include <cstdint>

namespace bestiary {

// The one source of dice: a 24-bit linear congruential generator.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kInitialState = 0x50000;
  // Each step: state = (state x kMultiplier + kIncrement) mod 2^24.
  static constexpr std::uint32_t kMultiplier = 16598013;
  static constexpr std::uint32_t kIncrement = 12820163;

  // A fraction in [0, 1).
  float nextRandom();
  void seedFromTime(float timeOfDay);
  void reset() { state_ = kInitialState; }

  std::uint32_t state() const { return state_; }
  void setState(std::uint32_t state) { state_ = state & 0xFFFFFF; }

 private:
  std::uint32_t state_ = kInitialState;
};

}  // namespace bestiary
