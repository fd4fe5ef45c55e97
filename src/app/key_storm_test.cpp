// Seeded key storms through whole program runs: no crash, no hang, no stray
// exception, and nothing written but complete exports in the export directory.
// A failing run names its seed; BESTIARY_STORM_SEED=<seed> replays that run alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "app/program.h"
#include "app/test_storm_port.h"
#include "console/test_scripted_port.h"
#include "sources/random.h"
#include "sources/test_fixed_clock.h"

namespace bestiary {
namespace {

using testing::StormPort;
using testing::StormScreen;
using testing::StormStall;
using testing::StormTally;

constexpr long kStormKeys = 200'000;
// A sanitized build runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr auto kSilenceLimit = std::chrono::seconds(60);
#else
constexpr auto kSilenceLimit = std::chrono::seconds(10);
#endif
constexpr std::uint64_t kFirstSeed = 1;

std::atomic<std::uint64_t> runningSeed{0};

// Aborts the test binary, naming the seed, when the program stops calling its
// port: a loop that never asks for a key cannot be interrupted otherwise.
class Watchdog {
 public:
  explicit Watchdog(std::atomic<std::uint64_t>& progress) : progress_(progress), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = progress_.load();
    auto lastMove = std::chrono::steady_clock::now();
    while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
      const std::uint64_t now = progress_.load();
      if (now != seen) {
        seen = now;
        lastMove = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - lastMove > kSilenceLimit) {
        std::fprintf(stderr, "key storm: the program hangs without asking for a key; replay with BESTIARY_STORM_SEED=%llu\n",
                     static_cast<unsigned long long>(runningSeed.load()));
        std::abort();
      }
    }
  }

  std::atomic<std::uint64_t>& progress_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every line of an export ends in CR LF, and the last line is the end record.
bool isCompleteExport(const std::string& bytes) {
  constexpr std::string_view tail = "\r\nEND,0\r\n";
  if (bytes.size() < tail.size() || bytes.compare(bytes.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
    if (at == 0 || bytes[at - 1] != '\r') return false;
  }
  return true;
}

// The program works in a sandbox directory, its exports in a fresh directory
// inside it; anything else appearing in the sandbox was written outside.
class KeyStorm : public ::testing::Test {
 protected:
  void SetUp() override {
    // Memory-backed when the machine has it: thousands of exports each wait
    // for the disk otherwise.
    std::error_code noShm;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", noShm) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
    std::string pattern = (base / "bestiary-storm-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    sandbox_ = pattern;
    previousDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(sandbox_);
  }
  void TearDown() override {
    std::filesystem::current_path(previousDirectory_);
    std::error_code ignored;
    std::filesystem::remove_all(sandbox_, ignored);
  }

  // One run; returns what went wrong, or nothing.
  std::optional<std::string> stormRun(std::uint64_t seed, long keys, StormTally& tally,
                                      std::atomic<std::uint64_t>& progress) {
    runningSeed = seed;
    const std::filesystem::path exports = sandbox_ / ("exports-" + std::to_string(seed));
    std::filesystem::create_directory(exports);
    StormPort port(seed, keys, exports, tally, progress);
    const testing::FixedClock clock(static_cast<std::int64_t>(seed * 7919 % 86400), static_cast<std::int64_t>(seed % 1000));
    try {
      const int status = runProgram(port, clock, exports);
      if (status != 0 && status != 1) return "ended with status " + std::to_string(status);
    } catch (const testing::ScriptExhausted&) {
    } catch (const StormStall& stall) {
      return stall.what;
    } catch (const std::exception& error) {
      return std::string("threw ") + error.what();
    } catch (...) {
      return "threw an exception of an unexpected type";
    }
    std::optional<std::string> problem = checkExports(exports, port, tally);
    std::error_code ignored;
    std::filesystem::remove_all(exports, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(sandbox_)) {
      if (!problem) problem = "wrote " + entry.path().filename().string() + " outside the export directory";
    }
    return problem;
  }

  static std::optional<std::string> checkExports(const std::filesystem::path& exports, const StormPort& port,
                                                 StormTally& tally) {
    for (const auto& entry : std::filesystem::directory_iterator(exports)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_directory() && port.blockedNames().count(name) != 0) continue;
      if (!entry.is_regular_file()) return "left " + name + " that is no file";
      if (name.size() < 4 || name.compare(name.size() - 4, 4, ".DOC") != 0) return "left the file " + name;
      if (!isCompleteExport(readBytes(entry.path()))) return "left the incomplete export " + name;
      ++tally.exports;
    }
    return std::nullopt;
  }

  std::filesystem::path sandbox_;
  std::filesystem::path previousDirectory_;
};

// Keys per run vary with the seed, so that both short and long runs occur.
long keysForRun(std::uint64_t seed) { return 300 + static_cast<long>(seed * 2654435761u % 2700); }

TEST_F(KeyStorm, EveryRunEndsCleanlyAndWritesOnlyCompleteExports) {
  std::atomic<std::uint64_t> progress{0};
  StormTally tally;
  const Watchdog watchdog(progress);

  if (const char* replay = std::getenv("BESTIARY_STORM_SEED")) {
    const std::uint64_t seed = std::strtoull(replay, nullptr, 10);
    const std::optional<std::string> problem = stormRun(seed, keysForRun(seed), tally, progress);
    EXPECT_FALSE(problem) << "seed " << seed << ": " << *problem;
    return;
  }

  std::uint64_t seed = kFirstSeed;
  for (; tally.keys < kStormKeys; ++seed) {
    const std::optional<std::string> problem = stormRun(seed, keysForRun(seed), tally, progress);
    ASSERT_FALSE(problem) << "seed " << seed << ": " << *problem << " (replay with BESTIARY_STORM_SEED=" << seed
                          << ")";
  }
  std::cout << "key storm: " << tally.keys << " keys in " << seed - kFirstSeed << " runs, " << tally.exports
            << " exports, " << tally.faultBoxes << " fault boxes (" << tally.faultBoxNo << " answered No), "
            << tally.programEnds << " program ends\n  screens (menu, profile, index, sheet, habitat, end, other):";
  for (const long count : tally.screens) std::cout << ' ' << count;
  std::cout << "\n  index screens by set (untitled, 1-6):";
  for (const long count : tally.indexScreens) std::cout << ' ' << count;
  std::cout << "\n  sheets by set (1-6):";
  for (std::size_t set = 1; set <= 6; ++set) std::cout << ' ' << tally.catalogueSheets[set];
  std::cout << "; browsed " << tally.browseSheets << ", animals " << tally.animalSheets << ", profiles "
            << tally.profileSheets << '\n';

  // The storm is only worth its keys if it went everywhere.
  for (const StormScreen kind : {StormScreen::kMenu, StormScreen::kProfileEntry, StormScreen::kIndex,
                                 StormScreen::kSheet, StormScreen::kHabitat, StormScreen::kProgramEnd}) {
    EXPECT_GT(tally.screens[static_cast<std::size_t>(kind)], 0) << "screen kind " << static_cast<int>(kind);
  }
  for (int set = 0; set <= 6; ++set) {
    EXPECT_GT(tally.indexScreens[static_cast<std::size_t>(set)], 0) << "index of set " << set;
  }
  for (int set = 1; set <= 6; ++set) {
    EXPECT_GT(tally.catalogueSheets[static_cast<std::size_t>(set)], 0) << "sheets of set " << set;
  }
  EXPECT_GT(tally.browseSheets, 0);
  EXPECT_GT(tally.animalSheets, 0);
  EXPECT_GT(tally.profileSheets, 0);
  EXPECT_GT(tally.exports, 0);
  EXPECT_GT(tally.faultBoxes, 0);
  EXPECT_GT(tally.faultBoxNo, 0);
}

}  // namespace
}  // namespace bestiary
