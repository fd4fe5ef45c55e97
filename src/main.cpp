// The program on the real terminal.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "app/program.h"
#include "console/clock.h"
#include "terminal/signals.h"
#include "terminal/terminal_check.h"
#include "terminal/terminal_port.h"

int main() {
  using namespace bestiary;
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO)) {
    std::fputs("bestiary: standard input is not a terminal; start it in a terminal of at least 80x25\n", stderr);
    return 2;
  }
  if (const int refused = refuseUnusableTerminal(); refused != 0) return refused;
  try {
    TerminalPort port;
    const SystemClock clock;
    return runProgram(port, clock);
  } catch (const TerminalClosed&) {
    return 0;
  } catch (const TerminalSignalled& signalled) {
    return exitStatusForSignal(signalled.signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bestiary: %s\n", error.what());
    return 1;
  }
}
