#pragma once

#include "app/session.h"

namespace bestiary {

// Menu choice 9: a typed character profile becomes entry 0 and its sheet is
// shown; leaving that sheet restarts. Never returns.
[[noreturn]] void runCharacterProfile(Session& session);

}  // namespace bestiary
