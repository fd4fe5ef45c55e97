/*
 * Seeds the dice from a given number or, without one, from the time of day, and keeps the number
 * that gives the same dice again.
 */
#include "core/start_up_dice.h"

namespace bestiary {

StartUpDice startUpDice(const StartSeed& seed) { return startUpDice(seed, SystemClock()); }

StartUpDice startUpDice(const StartSeed& seed, const Clock& clock) {
  StartUpDice dice;
  dice.seed = seed ? *seed : seedOfClock(clock);
  dice.random.seedFromNumber(static_cast<std::uint16_t>(dice.seed));
  return dice;
}

int seedOfClock(const Clock& clock) {
  RandomGenerator random;
  random.seedFromTime(timeOfDay(clock));
  // Undoes the seed's factor of 256: state 512 gives seed 2.
  return static_cast<int>(random.state() >> 8);
}

}  // namespace bestiary
