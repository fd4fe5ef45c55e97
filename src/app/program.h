#pragma once

#include <filesystem>

#include "console/console.h"
#include "console/clock.h"

namespace bestiary {

// Runs the program on a console port until the user ends it (key Q and one
// more key) and returns the exit status. Restarts unwind to here. Exceptions
// of the port (a closed terminal, an exhausted test script) pass through.
int runProgram(ConsolePort& port, const Clock& clock,
               const std::filesystem::path& exportDirectory = ".");

}  // namespace bestiary
