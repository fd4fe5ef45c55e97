// The program on the real terminal.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "cli/command_line_main.h"
#include "console/clock.h"
#include "console/random.h"
#include "files/temporary_files.h"
#include "formats/paper.h"
#include "server/web_server.h"
#include "sets/set_sources.h"
#include "terminal/signals.h"
#include "terminal/terminal_check.h"
#include "terminal/terminal_port.h"
#include "web/site.h"

int main(int argc, char** argv) {
  using namespace bestiary;
  StartSeed seed;
  const auto setDirectory = defaultSetDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::vector<std::filesystem::path> setPaths;
  bool serve = false;
  std::optional<int> port;
  std::string bind;
  if (argc > 1) {
    // A command never touches the terminal; only the interactive program does.
    std::ios::sync_with_stdio(false);
    cli::CommandLineOutcome outcome;
    {
      // Until the command is done, a signal that ends it takes its temporary files along.
      const files::TemporariesRemovedOnSignals removed;
      outcome = cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                    setDirectory);
    }
    if (!outcome.interactive && !outcome.serve) return outcome.exitStatus;
    seed = outcome.seed;
    setPaths.assign(outcome.setPaths.begin(), outcome.setPaths.end());
    serve = outcome.serve;
    port = outcome.port;
    bind = outcome.bind;
  }
  // Bad set files stop the program before it draws anything.
  std::vector<UserSet> userSets;
  try {
    userSets = loadUserSets(setPaths, setDirectory, std::cerr);
  } catch (const SetLoadError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return error.exitStatus;
  }
  if (serve) {
    const SystemClock clock;
    const web::Site site(userSets, seed, paperOfEnvironment(), clock);
    return server::serveUntilInterrupted(site, bind, port, std::cout, std::cerr);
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
    return runProgram(port, clock, ".", seed, userSets);
  } catch (const TerminalClosed&) {
    return 0;
  } catch (const TerminalSignalled& signalled) {
    return exitStatusForSignal(signalled.signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bestiary: %s\n", error.what());
    return 1;
  }
}
