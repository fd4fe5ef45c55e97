#pragma once

#include <ostream>

#include "cli/invocation.h"

namespace bestiary::cli {

// Runs one command (not help, version or the interactive program), writing to
// standard output or its -o file. Throws UsageError for an argument out of
// range and OutputError for output that cannot be written.
void runCommand(const Invocation& invocation, std::ostream& standardOutput);

}  // namespace bestiary::cli
