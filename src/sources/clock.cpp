/*
 * Derives the time of day from the local time at start plus the steady time elapsed since, so a
 * wall clock adjusted during the run does not shift it. timeOfDay wraps the sum at midnight and
 * rounds it to a whole tick.
 */
#include "sources/clock.h"

#include <chrono>
#include <ctime>

#include "text/conversions.h"

namespace bestiary {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr double kTicksPerSecond = 18.2;

std::int64_t steadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t localSecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace

SystemClock::SystemClock()
    : startMilliseconds_(steadyMilliseconds()), wallSecondsAtStart_(localSecondsSinceMidnight()) {}

std::int64_t SystemClock::millisecondsSinceStart() const {
  return steadyMilliseconds() - startMilliseconds_;
}

std::int64_t SystemClock::wallSecondsAtStart() const { return wallSecondsAtStart_; }

float timeOfDay(const Clock& clock) {
  std::int64_t milliseconds =
      (clock.millisecondsSinceStart() + clock.wallSecondsAtStart() * 1000) % kMillisecondsPerDay;
  // The remainder keeps the sign of the sum, so a negative one is moved up into the day.
  if (milliseconds < 0) milliseconds += kMillisecondsPerDay;
  const double seconds = static_cast<double>(milliseconds) / 1000.0;
  // The time advances in ticks of 1/18.2 second.
  const auto ticks = static_cast<double>(roundToWhole(seconds * kTicksPerSecond));
  // Rounding can reach the next midnight: 86399.973 seconds is tick 1572479.51, which gives 86400,
  // not 0.
  return static_cast<float>(ticks / kTicksPerSecond);
}

}  // namespace bestiary
