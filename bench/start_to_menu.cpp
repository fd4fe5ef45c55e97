// Whole-process timing through a pseudo terminal: from starting the program
// until the menu is drawn, and on through a sheet and Q until it has exited.
// Usage: start_to_menu <program> [runs] [yardstick]   Prints the median and the
// worst run; with a yardstick (least_screens, which draws the same screens and
// nothing else), runs the two in turn so both see the same load, and prints
// the ratios of their medians.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct RunTimes {
  double menuMs = 0;
  double exitMs = 0;
  long peakKilobytes = 0;
  double cpuMs = 0;
  long idleTicks = 0;
};

// User and system clock ticks the process has used so far.
long cpuTicksOf(pid_t process) {
  const std::string path = "/proc/" + std::to_string(process) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return -1;
  char buffer[1024] = {};
  const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  // Fields 14 and 15 (utime, stime) follow the command name in parentheses.
  const char* rest = std::strrchr(buffer, ')');
  if (got == 0 || rest == nullptr) return -1;
  long utime = 0;
  long stime = 0;
  if (std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) != 2) return -1;
  return utime + stime;
}

// Reads from the terminal until `text` has appeared in what was read since
// `from`; false when the program went away first or 5 seconds passed.
bool readUntil(int terminal, std::string& seen, std::size_t from, std::string_view text) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (seen.find(text, from) == std::string::npos) {
    pollfd wait{terminal, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(terminal, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

void type(int terminal, std::string_view keys) {
  for (const char key : keys) {
    if (::write(terminal, &key, 1) != 1) return;
    ::usleep(2000);
  }
}

bool runOnce(const char* program, RunTimes& times, bool measureIdle) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  const auto start = Clock::now();
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) return false;
  if (child == 0) {
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  std::string seen;
  // The menu's last drawn piece is the prompt after its last entry.
  bool ok = readUntil(terminal, seen, 0, "FIRST IN)") && readUntil(terminal, seen, seen.find("FIRST IN)"), "?");
  times.menuMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (ok && measureIdle) {
    // Waiting at the menu for a key should cost nothing.
    const long before = cpuTicksOf(child);
    ::usleep(2'000'000);
    times.idleTicks = cpuTicksOf(child) - before;
  }
  if (ok) {
    type(terminal, "2\r");
    std::size_t from = seen.size();
    ok = readUntil(terminal, seen, from, "DINOSAURS");
    type(terminal, "1\r");
    from = seen.size();
    ok = ok && readUntil(terminal, seen, from, "Export as DOC");
    type(terminal, "q");
    from = seen.size();
    ok = ok && readUntil(terminal, seen, from, "Press any key");
    type(terminal, "x");
  }
  int status = 0;
  rusage usage{};
  if (!ok) ::kill(child, SIGKILL);
  // Drain the terminal so the program can finish writing, then reap it.
  for (;;) {
    char buffer[4096];
    pollfd wait{terminal, POLLIN, 0};
    if (::poll(&wait, 1, 2000) <= 0 || ::read(terminal, buffer, sizeof buffer) <= 0) break;
  }
  ::wait4(child, &status, 0, &usage);
  times.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  times.peakKilobytes = usage.ru_maxrss;
  times.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  ::close(terminal);
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}


struct Figures {
  std::vector<double> menu;
  std::vector<double> exit;
  std::vector<double> cpu;
  long peak = 0;
  long idleTicks = 0;
};

bool measure(const char* program, int run, Figures& figures) {
  RunTimes times;
  if (!runOnce(program, times, run == 0)) {
    std::fprintf(stderr, "%s, run %d failed: it did not reach the menu, a sheet and its end\n", program, run + 1);
    return false;
  }
  figures.menu.push_back(times.menuMs);
  figures.exit.push_back(times.exitMs);
  figures.cpu.push_back(times.cpuMs);
  figures.peak = std::max(figures.peak, times.peakKilobytes);
  if (run == 0) figures.idleTicks = times.idleTicks;
  return true;
}

void print(const char* program, const Figures& figures) {
  std::printf("%s\n", program);
  std::printf("  start to drawn menu: median %.2f ms, worst %.2f ms (%zu runs)\n", median(figures.menu),
              *std::max_element(figures.menu.begin(), figures.menu.end()), figures.menu.size());
  std::printf("  start to exit after 2, 1, Q and a key (typed 2 ms apart): median %.2f ms\n", median(figures.exit));
  std::printf("  CPU time of the whole run (user + system): median %.2f ms\n", median(figures.cpu));
  std::printf("  peak resident memory: %ld kB\n", figures.peak);
  std::printf("  CPU while waiting 2 s at the menu: %ld clock ticks (%ld per second)\n", figures.idleTicks,
              ::sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [runs] [yardstick]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  const char* yardstick = argc > 3 ? argv[3] : nullptr;
  Figures ours;
  Figures least;
  for (int run = 0; run < runs; ++run) {
    if (!measure(argv[1], run, ours)) return 1;
    if (yardstick != nullptr && !measure(yardstick, run, least)) return 1;
  }
  print(argv[1], ours);
  if (yardstick == nullptr) return 0;
  print(yardstick, least);
  std::printf("ratio, whole run: %.2f x; its CPU time: %.2f x; start to menu: %.2f x\n",
              median(ours.exit) / median(least.exit), median(ours.cpu) / median(least.cpu),
              median(ours.menu) / median(least.menu));
  return 0;
}
