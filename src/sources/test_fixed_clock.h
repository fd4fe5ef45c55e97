#pragma once

#include <cstdint>

#include "sources/clock.h"

namespace bestiary::testing {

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

}  // namespace bestiary::testing
