#pragma once

#include <optional>
#include <string>

namespace bestiary {

// Why the full-screen program cannot run on this terminal, or nothing when it
// can: standard output must be the terminal, and the terminal type must be
// known and able to place the cursor and clear the screen. `terminalType` is
// the value of TERM (null when unset).
std::optional<std::string> terminalRefusal(bool outputIsTerminal, const char* terminalType);

// Checks the real standard output and TERM before anything is drawn: prints
// the refusal as one line on standard error and returns the exit status 2, or
// returns 0 when the program may start.
int refuseUnusableTerminal();

}  // namespace bestiary
