#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "console/console.h"
#include "terminal/escape_filter.h"
#include "terminal/screen_presenter.h"
#include "terminal/signals.h"

namespace bestiary {

// Thrown out of a wait when the terminal is gone (its input ended or hung
// up): the program ends without a fault.
struct TerminalClosed {};

// Thrown out of a wait when SIGINT, SIGQUIT, SIGTERM or SIGHUP arrived: the program
// ends with status 128 + signal once the terminal is restored.
struct TerminalSignalled {
  int signal = 0;
};

// The console port of the real terminal, through curses: full screen on the
// alternate screen, keys read without echo, waits that block in poll() on
// the terminal and the signal pipe. The terminal is restored when the port is
// destroyed, so every way out of the program that unwinds restores it.
class TerminalPort : public ConsolePort {
 public:
  // Takes over standard input and output. Throws std::runtime_error when the
  // terminal cannot be used (unknown terminal type).
  TerminalPort();
  ~TerminalPort() override;
  TerminalPort(const TerminalPort&) = delete;
  TerminalPort& operator=(const TerminalPort&) = delete;

  void awaitKeys(const TextScreen& screen, KeyQueue& keys) override;
  void pause(const TextScreen& screen, std::chrono::milliseconds duration) override;
  bool confirmContinue(const TextScreen& screen, int faultNumber, std::string_view faultText,
                       std::string_view step) override;

 private:
  // Blocks until input is ready or the timeout (negative: none) passes;
  // redraws with `redraw` after a resize. Throws TerminalClosed or
  // TerminalSignalled. True when input is ready.
  bool waitForInput(int timeoutMilliseconds, const std::function<void()>& redraw);
  // True when the terminal's input has really ended (the read that poll()
  // promised gives nothing or fails with EIO).
  bool inputEnded();
  // Reads every key event that is available now into `into`, at most
  // `limit` keys waiting there; later keys are dropped, and all of them
  // while the grid is not shown.
  void readAvailableKeys(std::deque<Key>& into, std::size_t limit);
  void applyResize();

  struct CursesSession;
  SignalWatch signals_;
  std::unique_ptr<CursesSession> curses_;
  ScreenPresenter presenter_;
  // Keys that arrived while no key queue was at hand (during a pause).
  std::deque<Key> pendingKeys_;
  EscapeFilter escapes_;
};

}  // namespace bestiary
