/*
 * Signals become bytes in a pipe, so ordinary code can act on them outside the handler. The
 * constructor opens the pipe and saves the terminal modes before it installs handlers, which reach
 * both through one process-wide state. forwardToPipe writes the signal number, a poll() on the
 * read end wakes, and take() turns the bytes into a PendingSignals. Crash signals bypass the pipe,
 * since the program may never get back to its wait.
 */
#include "terminal/signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace bestiary {

namespace {

constexpr int kTerminatingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Reached from signal handlers, which can see nothing else.
struct HandlerState {
  volatile sig_atomic_t pipeWriteFd = -1;
  volatile sig_atomic_t terminalFd = -1;
  volatile sig_atomic_t haveModes = 0;
  termios savedModes{};
};
HandlerState handlerState;

void forwardToPipe(int signal) {
  // The interrupted code may be about to check errno, which write() can overwrite.
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  if (handlerState.pipeWriteFd >= 0) {
    [[maybe_unused]] ssize_t written = write(handlerState.pipeWriteFd, &number, 1);
  }
  errno = savedErrno;
}

// Leave the alternate screen, reset the colours, show the cursor.
constexpr char kLeaveFullScreen[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

void restoreTerminalAndDie(int signal) {
  if (handlerState.haveModes && handlerState.terminalFd >= 0) {
    tcsetattr(handlerState.terminalFd, TCSANOW, &handlerState.savedModes);
  }
  [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, kLeaveFullScreen, sizeof kLeaveFullScreen - 1);
  // The handler was reset to the default on entry.
  raise(signal);
}

// A null new action makes sigaction report the current one without changing it.
bool ignoredByParent(int signal) {
  struct sigaction current;
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void install(int signal, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

SignalWatch::SignalWatch(int terminalFd) {
  if (handlerState.pipeWriteFd >= 0) throw std::logic_error("only one signal watch at a time");
  int fds[2];
  // Non-blocking at both ends: a full pipe cannot stall the handler, and an empty one ends the
  // loop in take().
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
  readFd_ = fds[0];
  writeFd_ = fds[1];

  handlerState.terminalFd = terminalFd;
  handlerState.haveModes = tcgetattr(terminalFd, &handlerState.savedModes) == 0 ? 1 : 0;
  // The handlers need the descriptor and modes in place, so this precedes every install.
  handlerState.pipeWriteFd = writeFd_;

  // A signal the parent chose to ignore (nohup, background jobs) stays ignored.
  for (int signal : kTerminatingSignals) {
    if (ignoredByParent(signal)) {
      inheritedIgnores_ |= 1u << signal;
    } else {
      install(signal, forwardToPipe, 0);
    }
  }
  install(SIGWINCH, forwardToPipe, SA_RESTART);
  // SA_RESETHAND restores the default action on entry and SA_NODEFER leaves the signal unblocked,
  // so the handler's raise() ends the process at once.
  for (int signal : kCrashSignals) install(signal, restoreTerminalAndDie, SA_RESETHAND | SA_NODEFER);
}

SignalWatch::~SignalWatch() {
  // Handlers go before the pipe closes, or a late signal would write to a closed descriptor.
  for (int signal : kTerminatingSignals) install(signal, (inheritedIgnores_ & (1u << signal)) ? SIG_IGN : SIG_DFL, 0);
  install(SIGWINCH, SIG_DFL, 0);
  for (int signal : kCrashSignals) install(signal, SIG_DFL, 0);
  handlerState.pipeWriteFd = -1;
  handlerState.haveModes = 0;
  close(readFd_);
  close(writeFd_);
}

// Reads until the pipe is empty. Repeated resizes collapse into one flag, and the first
// terminating signal wins: bytes 2 and 15 give 2.
PendingSignals SignalWatch::take() {
  PendingSignals pending;
  unsigned char numbers[64];
  for (;;) {
    const ssize_t count = read(readFd_, numbers, sizeof numbers);
    if (count <= 0) break;
    for (ssize_t i = 0; i < count; ++i) {
      if (numbers[i] == SIGWINCH) {
        pending.resized = true;
      } else if (pending.terminating == 0) {
        pending.terminating = numbers[i];
      }
    }
  }
  return pending;
}

}  // namespace bestiary
