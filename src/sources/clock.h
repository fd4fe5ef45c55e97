#pragma once

#include <cstdint>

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

// Seconds since local midnight in steps of 1/18.2 second.
float timeOfDay(const Clock& clock);

}  // namespace bestiary
