#pragma once

#include <string>

#include "app/session.h"

namespace bestiary {

// Waits for a key and returns it in capitals (only a-z change). Q ends the
// program and R restarts, at once.
std::string waitForKeyEndOrRestart(Session& session);

// Closes and awaits the last key (see console.h), then unwinds to the main
// loop, which ends the program with status 0.
[[noreturn]] void endProgram(Session& session);

}  // namespace bestiary
