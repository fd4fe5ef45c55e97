/*
 * Decides before curses starts whether the terminal can run a full-screen program. terminalRefusal
 * tests the output, then TERM, then the terminal's capabilities, and the first failure gives the
 * message. refuseUnusableTerminal feeds it the real environment and turns a refusal into an exit
 * status.
 */
#include "terminal/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace bestiary {

namespace {

bool hasCapability(const char* name) {
  // tigetstr gives null for an absent capability and -1 for a name that is not a string
  // capability.
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

std::optional<std::string> terminalRefusal(bool outputIsTerminal, const char* terminalType) {
  if (!outputIsTerminal) {
    return "standard output is not a terminal; run it without redirecting its output";
  }
  const std::string type = terminalType ? terminalType : "";
  if (type.empty()) return "TERM is not set; set it to the type of this terminal";

  // Looks the type up without touching the terminal, then lets go of it.
  TERMINAL* const previous = cur_term;
  int status = 0;
  // With a status pointer setupterm returns an error; with null it would print a message and exit.
  if (setupterm(type.c_str(), -1, &status) != OK) {
    set_curterm(previous);
    return "cannot drive a terminal of type \"" + type + "\"";
  }
  const bool usable = hasCapability("cup") && hasCapability("clear");
  // set_curterm returns the entry just loaded, which is freed once the previous one is current
  // again. The capabilities must be read before this.
  del_curterm(set_curterm(previous));
  if (!usable) {
    return "a terminal of type \"" + type + "\" cannot place the cursor or clear the screen; start it in a full-screen terminal";
  }
  return std::nullopt;
}

int refuseUnusableTerminal() {
  const std::optional<std::string> refusal = terminalRefusal(isatty(STDOUT_FILENO) == 1, std::getenv("TERM"));
  if (!refusal) return 0;
  std::fprintf(stderr, "bestiary: %s\n", refusal->c_str());
  return 2;
}

}  // namespace bestiary
