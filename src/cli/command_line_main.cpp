#include "cli/command_line_main.h"

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/usage_error.h"
#include "sets/set_sources.h"

namespace bestiary::cli {

CommandLineOutcome runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err, const std::optional<std::filesystem::path>& setDirectory) {
  CommandLineOutcome outcome;
  try {
    Invocation invocation = parseCommandLine(arguments);
    invocation.setDirectory = setDirectory;
    switch (invocation.command) {
      case Command::interactive:
        outcome.interactive = true;
        outcome.seed = invocation.seed;
        outcome.setPaths = invocation.setPaths;
        return outcome;
      case Command::help:
        out << helpText() << std::flush;
        break;
      case Command::version:
        out << versionText() << std::flush;
        break;
      default:
        runCommand(invocation, out);
        break;
    }
  } catch (const UsageError& error) {
    err << "bestiary: " << error.what() << '\n';
    outcome.exitStatus = kExitUsage;
  } catch (const SetLoadError& error) {
    // FILE:LINE:COLUMN lines as they are, for editors to jump to.
    err << error.what() << '\n';
    outcome.exitStatus = error.exitStatus;
  } catch (const OutputError& error) {
    err << "bestiary: " << error.what() << '\n';
    outcome.exitStatus = kExitCannotCreate;
  }
  return outcome;
}

}  // namespace bestiary::cli
