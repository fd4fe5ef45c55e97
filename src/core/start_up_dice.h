#pragma once

#include "sources/clock.h"
#include "sources/random.h"

namespace bestiary {

// The dice as start-up leaves them, and the seed that gives the same dice: the
// fixed one, or the one the time of day came to (the clock's states are
// exactly the seeds' N x 256), so any output can be rolled again.
struct StartUpDice {
  RandomGenerator random;
  int seed = 0;
};

StartUpDice startUpDice(const StartSeed& seed);
// The same, the time of day read from the clock given.
StartUpDice startUpDice(const StartSeed& seed, const Clock& clock);

// The seed whose dice the clock's time of day gives.
int seedOfClock(const Clock& clock);

}  // namespace bestiary
