#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/invocation.h"
#include "sources/random.h"

namespace bestiary::cli {

// What the command line asks of the program: the interactive program or the
// web server (with their seed and sets), or the exit status of what was done
// already.
struct CommandLineOutcome {
  bool interactive = false;
  bool serve = false;
  StartSeed seed;
  std::vector<std::string> setPaths;  // --sets of the interactive program or the server
  std::optional<int> port;  // serve: none for the first free one from 8080
  std::string bind;  // serve: the address to listen on
  int exitStatus = 0;
};

// Parses and runs the arguments after the program name. Errors are one line
// on err (a bad set file one line per problem); nothing ever prompts.
CommandLineOutcome runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err, const CommandLineEnvironment& environment = {});

// Writes the one line for what stopped a command and returns its exit status:
// 64 a usage mistake, 73 output that cannot be written, 70 anything else (a
// fault a sheet raises, memory running out): the program's own failure.
int reportFailure(const std::exception& failure, std::ostream& err);

}  // namespace bestiary::cli
