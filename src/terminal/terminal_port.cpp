#include "terminal/terminal_port.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "terminal/key_mapping.h"

namespace bestiary {

namespace {

// Long enough for the bytes of a cursor key's escape sequence to arrive
// together, short enough that Escape feels immediate.
constexpr int kEscapeDelayMilliseconds = 25;

bool utf8Locale() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

struct TerminalPort::CursesSession {
  CursesSession() {
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
      const char* type = std::getenv("TERM");
      throw std::runtime_error(std::string("cannot drive a terminal of type \"") + (type ? type : "") + "\"");
    }
    set_term(screen);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(kEscapeDelayMilliseconds);
    if (has_colors()) start_color();
    curs_set(0);
    // Ctrl-S and Ctrl-Q are keys here, not a freeze of the display; curses
    // keeps this as its program mode, and the terminal's own modes come back
    // with endwin().
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
      modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
      tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
      def_prog_mode();
    }
  }
  ~CursesSession() {
    // Without an alternate screen the program's rows stay on the terminal
    // and endwin() leaves the cursor at the start of the last one: the
    // shell's prompt would be printed over it, so it gets a line of its own.
    const char* leaveAlternateScreen = tigetstr("rmcup");
    const bool alternateScreen = leaveAlternateScreen != nullptr &&
                                 leaveAlternateScreen != reinterpret_cast<char*>(-1) && *leaveAlternateScreen != '\0';
    endwin();
    if (!alternateScreen) {
      std::fputs("\r\n", stdout);
      std::fflush(stdout);
    }
    delscreen(screen);
  }
  SCREEN* screen = nullptr;
};

TerminalPort::TerminalPort()
    : signals_(STDIN_FILENO), curses_(std::make_unique<CursesSession>()), presenter_(utf8Locale()) {}

TerminalPort::~TerminalPort() = default;

void TerminalPort::applyResize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 || ioctl(STDIN_FILENO, TIOCGWINSZ, &size) == 0) {
    if (size.ws_row > 0 && size.ws_col > 0) resizeterm(size.ws_row, size.ws_col);
  }
  clearok(curscr, TRUE);
}

bool TerminalPort::waitForInput(int timeoutMilliseconds, const std::function<void()>& redraw) {
  for (;;) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    const int ready = poll(watched, 2, timeoutMilliseconds);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalClosed{};
    }
    if (watched[1].revents & POLLIN) {
      const PendingSignals pending = signals_.take();
      if (pending.terminating != 0) throw TerminalSignalled{pending.terminating};
      if (pending.resized) {
        applyResize();
        redraw();
      }
    }
    if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw TerminalClosed{};
    if (watched[0].revents & POLLIN) {
      if (!inputEnded()) return true;
      throw TerminalClosed{};
    }
    if (ready == 0) return false;
  }
}

bool TerminalPort::inputEnded() {
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting > 0) return false;
  // Readable with nothing to read: only the end of input looks like that. A
  // read tells for sure, and a byte that came after all goes on to curses.
  unsigned char byte = 0;
  const ssize_t count = read(STDIN_FILENO, &byte, 1);
  if (count == 1) ungetch(byte);
  return count == 0 || (count < 0 && errno == EIO);
}

void TerminalPort::readAvailableKeys(std::deque<Key>& into, std::size_t limit) {
  // Keys typed while the grid is not shown would act unseen.
  const bool dropAll = !presenter_.gridShown();
  const auto add = [&](std::optional<Key> key) {
    if (key && !dropAll && into.size() < limit) into.push_back(*key);
  };
  std::vector<char32_t> typed;
  const auto addTyped = [&] {
    for (const char32_t character : typed) add(keyOfCharacter(character));
    typed.clear();
  };
  // Bytes the locale cannot decode come back as nothing at all and are lost
  // like any unmapped key.
  wint_t character = 0;
  for (int status = get_wch(&character); status != ERR; status = get_wch(&character)) {
    if (status == KEY_CODE_YES) {
      escapes_.endOfSequences(typed);
      addTyped();
      if (character == KEY_MOUSE) escapes_.mouseReportStarted();
      add(keyOfFunctionKey(static_cast<int>(character)));
    } else {
      escapes_.take(static_cast<char32_t>(character), typed);
      addTyped();
    }
  }
  escapes_.endOfSequences(typed);
  addTyped();
}

void TerminalPort::awaitKeys(const TextScreen& screen, KeyQueue& keys) {
  while (!pendingKeys_.empty()) {
    keys.push(pendingKeys_.front());
    pendingKeys_.pop_front();
  }
  presenter_.show(screen);
  const auto redraw = [&] { presenter_.show(screen); };
  while (keys.empty()) {
    if (!waitForInput(-1, redraw)) continue;
    std::deque<Key> arrived;
    readAvailableKeys(arrived, KeyQueue::kSlots);
    for (const Key& key : arrived) keys.push(key);
  }
}

void TerminalPort::pause(const TextScreen& screen, std::chrono::milliseconds duration) {
  presenter_.show(screen);
  const auto redraw = [&] { presenter_.show(screen); };
  const auto deadline = std::chrono::steady_clock::now() + duration;
  for (int left = millisecondsUntil(deadline); left > 0; left = millisecondsUntil(deadline)) {
    if (waitForInput(left, redraw)) readAvailableKeys(pendingKeys_, KeyQueue::kSlots - 1);
  }
}

bool TerminalPort::confirmContinue(const TextScreen& screen, int faultNumber, std::string_view faultText,
                                   std::string_view step) {
  const FaultBoxLayout box = layoutFaultBox(faultNumber, faultText, step);
  FaultBoxChoice choice;
  const auto redraw = [&] { presenter_.showWithFaultBox(screen, box, choice.yesSelected); };
  redraw();
  while (!choice.decided) {
    if (!waitForInput(-1, redraw)) continue;
    std::deque<Key> arrived;
    readAvailableKeys(arrived, KeyQueue::kSlots);
    for (const Key& key : arrived) {
      choice = reactToKey(choice, key);
      if (choice.decided) break;
    }
    redraw();
  }
  // Whatever the box covered comes back.
  presenter_.show(screen);
  return choice.yesSelected;
}

}  // namespace bestiary
