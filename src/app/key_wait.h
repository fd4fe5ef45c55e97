#pragma once

#include <string>

#include "app/session.h"

namespace bestiary {

// Waits for a key and returns it in capitals (only a-z change). Q ends the
// program and R restarts, at once.
std::string waitForKey(Session& session);

// Closes every channel, writes "Press any key to continue" on row 25, drops the
// keys already waiting and ends the program on the next key.
[[noreturn]] void endProgram(Session& session);

}  // namespace bestiary
