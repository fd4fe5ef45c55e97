#include "cli/command_line_main.h"

#include <new>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output_target.h"
#include "cli/usage_error.h"
#include "sets/set_sources.h"
#include "text/fault.h"
#include "text/utf8_text.h"

namespace bestiary::cli {

namespace {

// The error line stays one line whatever the user typed: control characters
// and bytes that are not UTF-8 are shown escaped, as \n, \t, \r or \xNN.
std::string oneLine(std::string_view message) { return printableText(message); }

// Help and version, written as any other output: a failure is status 73.
void writeText(std::ostream& out, std::string_view text) {
  OutputTarget target(out);
  target.write(text);
  target.finish();
}

}  // namespace

int reportFailure(const std::exception& failure, std::ostream& err) {
  if (const auto* setError = dynamic_cast<const SetLoadError*>(&failure)) {
    // FILE:LINE:COLUMN lines as they are, for editors to jump to.
    err << setError->what() << '\n' << std::flush;
    return setError->exitStatus;
  }
  int status = kExitInternal;
  std::string message;
  if (dynamic_cast<const UsageError*>(&failure)) {
    status = kExitUsage;
    message = failure.what();
  } else if (dynamic_cast<const OutputError*>(&failure)) {
    status = kExitCannotCreate;
    message = failure.what();
  } else if (const auto* fault = dynamic_cast<const Fault*>(&failure)) {
    // A sheet that cannot be made: the program's own fault, never the user's.
    message = "internal fault " + std::to_string(fault->number()) + ": " + faultTextWithReason(*fault);
  } else if (dynamic_cast<const std::bad_alloc*>(&failure)) {
    message = "internal fault: out of memory";
  } else {
    message = std::string("internal fault: ") + failure.what();
  }
  err << "bestiary: " << oneLine(message) << '\n' << std::flush;
  return status;
}

CommandLineOutcome runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err, const CommandLineEnvironment& environment) {
  CommandLineOutcome outcome;
  try {
    Invocation invocation = parseCommandLine(arguments);
    invocation.environment = environment;
    switch (invocation.command) {
      case Command::interactive:
        outcome.interactive = true;
        outcome.seed = invocation.seed;
        outcome.setPaths = invocation.setPaths;
        return outcome;
      case Command::serve:
        outcome.serve = true;
        outcome.seed = invocation.seed;
        outcome.setPaths = invocation.setPaths;
        outcome.bind = invocation.bind;
        outcome.port = invocation.port;
        return outcome;
      case Command::help:
        writeText(out, helpText());
        break;
      case Command::version:
        writeText(out, versionText());
        break;
      default:
        runCommand(invocation, out, err);
        break;
    }
  } catch (const std::exception& failure) {
    outcome.exitStatus = reportFailure(failure, err);
  }
  return outcome;
}

}  // namespace bestiary::cli
