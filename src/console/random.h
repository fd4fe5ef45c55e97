#pragma once

#include <cstdint>
#include <optional>

namespace bestiary {

// Where the time of day comes from; tests supply a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the program started.
  virtual std::int64_t millisecondsSinceStart() const = 0;
  // Local wall time at program start, whole seconds since local midnight.
  virtual std::int64_t wallSecondsAtStart() const = 0;
};

// The platform clock: a steady clock and the local time at construction.
class SystemClock : public Clock {
 public:
  SystemClock();
  std::int64_t millisecondsSinceStart() const override;
  std::int64_t wallSecondsAtStart() const override;

 private:
  std::int64_t startMilliseconds_;
  std::int64_t wallSecondsAtStart_;
};

// A clock standing still at a given time of day.
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::int64_t wallSeconds, std::int64_t milliseconds = 0)
      : wallSeconds_(wallSeconds), milliseconds_(milliseconds) {}
  std::int64_t millisecondsSinceStart() const override { return milliseconds_; }
  std::int64_t wallSecondsAtStart() const override { return wallSeconds_; }

 private:
  std::int64_t wallSeconds_;
  std::int64_t milliseconds_;
};

// Seconds since local midnight in steps of 1/18.2 second.
float timeOfDay(const Clock& clock);

// A fixed seed number for every start-up, or none to seed from the clock.
using StartSeed = std::optional<std::uint16_t>;

// The one source of dice: a 24-bit linear congruential generator.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kInitialState = 0x50000;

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
