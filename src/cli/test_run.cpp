/*
 * Runs the command line with string streams as its output and error, and returns their text with
 * the outcome.
 */
#include "cli/test_run.h"

#include <sstream>

namespace bestiary::cli::testing {

RunResult run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const CommandLineOutcome outcome = runCommandLine(arguments, out, err);
  return {outcome.exitStatus, outcome.interactive, outcome.serve, out.str(), err.str()};
}

}  // namespace bestiary::cli::testing
