#pragma once

#include <string>

#include "app/session.h"

namespace bestiary {

// Waits for a key and returns it in capitals (only a-z change). Q ends the
// program and R restarts, at once.
std::string waitForKey(Session& session);

// The end of program (see console.h), then unwinds to the main loop.
[[noreturn]] void endProgram(Session& session);

}  // namespace bestiary
