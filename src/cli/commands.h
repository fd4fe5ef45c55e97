#pragma once

#include <ostream>

#include "cli/invocation.h"

namespace bestiary::cli {

// Runs one command (not help, version or the interactive program), writing to
// standard output or its -o file (which may name standard output or error).
// Throws UsageError for an argument out of range and OutputError for output
// that cannot be written.
void runCommand(const Invocation& invocation, std::ostream& standardOutput, std::ostream& standardError);

}  // namespace bestiary::cli
