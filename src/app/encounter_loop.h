#pragma once

#include "app/session.h"

namespace bestiary {

// Menu choice 7: the habitat screen, then one generated animal after another
// for that habitat, each on its own sheet. Never returns.
[[noreturn]] void runEncounterGenerator(Session& session);

// Menu choice 9: a typed character profile becomes entry 0 and its sheet is
// shown; leaving that sheet restarts. Never returns.
[[noreturn]] void runCharacterProfile(Session& session);

}  // namespace bestiary
