#pragma once

#include "app/session.h"

namespace bestiary {

// Start-up: white palette entry, black on white, dice seeded from the time of
// day (or from the fixed start seed), the screen opened as channel 2, the creature table cleared, the screen
// cleared.
void startUp(Session& session);

// The title and the menu of creature sets, and the line entry of the choice.
float readMenuChoice(Session& session);

// Hands the choice over: 9 the character profile, 7 the animal encounters,
// every other number a catalogue set (an empty entry the dinosaurs). Never
// returns.
[[noreturn]] void runChoice(Session& session, float choice);

}  // namespace bestiary
