#pragma once

#include <cstdint>
#include <optional>

namespace bestiary {

// A fixed seed number for every start-up, or none to seed from the clock.
using StartSeed = std::optional<std::uint16_t>;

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
  // The state the time of day gives when its folded bits come out as the
  // number: number x 256. Used in place of the time for repeatable dice.
  void seedFromNumber(std::uint16_t number) { state_ = static_cast<std::uint32_t>(number) << 8; }
  void reset() { state_ = kInitialState; }

  std::uint32_t state() const { return state_; }
  void setState(std::uint32_t state) { state_ = state & 0xFFFFFF; }

 private:
  std::uint32_t state_ = kInitialState;
};

}  // namespace bestiary
