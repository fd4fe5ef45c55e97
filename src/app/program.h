#pragma once

#include <filesystem>
#include <vector>

#include "app/session.h"
#include "console/console.h"
#include "sets/user_set.h"
#include "sources/clock.h"
#include "sources/random.h"

namespace bestiary {

// Thrown to leave whatever screen is showing and run start-up again.
struct Restart {};
// Thrown to end the program with an exit status.
struct EndOfProgram {
  int status = 0;
};

// Runs the program on a console port until the user ends it (key Q and one
// more key) and returns the exit status. Restarts unwind to here. Exceptions
// of the port (a closed terminal, an exhausted test script) pass through.
// With a start seed every start-up takes it instead of the time of day; user
// sets join the menu from number 10. A watcher is told of every sheet shown.
// An export rewritten in place is staged in stagingDirectory ($TMPDIR as the
// entry point read it; empty: /tmp).
int runProgram(ConsolePort& port, const Clock& clock,
               const std::filesystem::path& exportDirectory = ".", StartSeed startSeed = std::nullopt,
               const std::vector<UserSet>& userSets = {}, const SheetWatcher& watcher = {},
               const std::filesystem::path& stagingDirectory = {});

}  // namespace bestiary
