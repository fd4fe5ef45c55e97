#pragma once

namespace bestiary {

// What arrived through the signal pipe since the last look.
struct PendingSignals {
  int terminating = 0;  // SIGINT, SIGQUIT, SIGTERM or SIGHUP, 0 when none
  bool resized = false;  // SIGWINCH
};

// Catches the signals that end the program or resize its window and passes
// them to the input wait through a pipe, so a wait blocked in poll() wakes up
// and the program can restore the terminal on its way out. A crash signal
// restores the terminal modes saved here directly and then takes its default
// action.
//
// Signal handlers can only reach process-wide state, so at most one watch may
// exist at a time. Create it before curses starts: curses then leaves these
// signals to us.
class SignalWatch {
 public:
  // `terminalFd` is the terminal whose modes a crash restores.
  explicit SignalWatch(int terminalFd);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The read end of the pipe, for poll().
  int fd() const { return readFd_; }
  // Empties the pipe.
  PendingSignals take();

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
  unsigned inheritedIgnores_ = 0;  // bit n: signal n was ignored when we started
};

// Exit status of a program ended by a signal.
constexpr int exitStatusForSignal(int signal) { return 128 + signal; }

}  // namespace bestiary
