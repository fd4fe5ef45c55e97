#pragma once

#include "app/session.h"

namespace bestiary {

// Menu choice 7: the habitat screen, then one generated animal after another
// for that habitat, each on its own sheet. Never returns.
[[noreturn]] void runEncounterGenerator(Session& session);

}  // namespace bestiary
