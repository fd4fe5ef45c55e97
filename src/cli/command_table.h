#pragma once

#include <string>
#include <vector>

#include "cli/invocation.h"

namespace bestiary::cli {

// One command of the command line: what the argument reader accepts for it
// and what the help says of it.
struct CommandInfo {
  Command command;
  const char* name;
  const char* usage;
  // The positional arguments in order.
  std::vector<const char*> positionals;
  // The options besides -h and --seed, in the order the error line names them.
  std::vector<const char*> options;
  // The last positional argument takes any number of words (export's ENTRY...).
  bool lastTakesMany = false;
  // The help's lines for it, after its name and arguments.
  std::vector<const char*> summary;
};

// Every command, in the order the help lists them.
const std::vector<CommandInfo>& commandTable();

// The help's list of commands: each with its arguments and summary.
std::string commandHelp();

}  // namespace bestiary::cli
