// The program on the real terminal.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "cli/command_line_main.h"
#include "files/temporary_files.h"
#include "formats/paper.h"
#include "server/serve_arguments.h"
#include "sets/set_sources.h"
#include "sources/clock.h"
#include "sources/random.h"
#include "terminal/signals.h"
#include "terminal/terminal_check.h"
#include "terminal/terminal_port.h"

namespace {

// The server program installed with this one (BESTIARY_SERVE_DIRECTORY is
// its directory relative to this program's), or in the build tree, beside
// it. Found from where this program is, never on the PATH, so that nothing
// from outside chooses what runs.
std::filesystem::path serveProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path installed = self.parent_path() / BESTIARY_SERVE_DIRECTORY / "bestiary-serve";
  if (std::filesystem::is_regular_file(installed, error)) return installed;
  return self.parent_path() / "bestiary-serve";
}

// Becomes the server program with the options read here; returns only when
// it cannot, with the exit status.
int startServer(const bestiary::server::ServeOptions& options) {
  const std::filesystem::path program = serveProgram();
  std::vector<std::string> arguments = bestiary::server::serveArguments(options);
  arguments.insert(arguments.begin(), "bestiary-serve");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::cout.flush();
  if (!program.empty()) execv(program.c_str(), argv.data());
  if (program.empty()) errno = ENOENT;
  std::fprintf(stderr, "bestiary: cannot start the web server %s: %s\n", program.c_str(), std::strerror(errno));
  return 69;
}

// What the program takes from its environment, read here alone and handed
// down.
bestiary::cli::CommandLineEnvironment environmentOfProcess() {
  using namespace bestiary;
  const char* tmpdir = std::getenv("TMPDIR");
  return {defaultSetDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
          tmpdir ? std::filesystem::path(tmpdir) : std::filesystem::path(),
          paperOfLocaleSettings(std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG"))};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bestiary;
  StartSeed seed;
  const cli::CommandLineEnvironment environment = environmentOfProcess();
  const std::optional<std::filesystem::path>& setDirectory = environment.setDirectory;
  std::vector<std::filesystem::path> setPaths;
  if (argc > 1) {
    // A command never touches the terminal; only the interactive program does.
    std::ios::sync_with_stdio(false);
    cli::CommandLineOutcome outcome;
    {
      // Until the command is done, a signal that ends it takes its temporary files along.
      const files::TemporariesRemovedOnSignals removed;
      outcome = cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                    environment);
    }
    if (!outcome.interactive && !outcome.serve) return outcome.exitStatus;
    if (outcome.serve) {
      return startServer({outcome.bind, outcome.port, outcome.seed, setDirectory, outcome.setPaths});
    }
    seed = outcome.seed;
    setPaths.assign(outcome.setPaths.begin(), outcome.setPaths.end());
  }
  // Bad set files stop the program before it draws anything.
  std::vector<UserSet> userSets;
  try {
    userSets = loadUserSets(setPaths, setDirectory, std::cerr);
  } catch (const SetLoadError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return error.exitStatus;
  }
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO)) {
    std::fputs("bestiary: standard input is not a terminal; start it in a terminal of at least 80x25\n", stderr);
    return 2;
  }
  if (const int refused = refuseUnusableTerminal(); refused != 0) return refused;
  try {
    TerminalPort port;
    const SystemClock clock;
    return runProgram(port, clock, ".", seed, userSets, {}, environment.stagingDirectory);
  } catch (const TerminalClosed&) {
    return 0;
  } catch (const TerminalSignalled& signalled) {
    return exitStatusForSignal(signalled.signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bestiary: %s\n", error.what());
    return 1;
  }
}
