#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/random.h"

namespace bestiary::cli {

// What the command line asks of the program: the interactive program (with
// its seed), or the exit status of what was done already.
struct CommandLineOutcome {
  bool interactive = false;
  StartSeed seed;
  int exitStatus = 0;
};

// Parses and runs the arguments after the program name. Errors are one line
// on err; nothing ever prompts.
CommandLineOutcome runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

}  // namespace bestiary::cli
