#pragma once

// A console port that mashes keys: each key is drawn from a seeded generator,
// weighted by the screen that waits for it, so that a long enough storm walks
// through every screen of the program.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "console/console.h"

namespace bestiary::testing {

// What the program shows while it waits for a key.
enum class StormScreen { kMenu, kProfileEntry, kIndex, kSheet, kHabitat, kProgramEnd, kOther };
inline constexpr int kStormScreenKinds = 7;

// What a storm reached, summed over its runs.
struct StormTally {
  long keys = 0;
  std::array<long, kStormScreenKinds> screens{};
  // By set choice 1 to 6; 0 for an index without a set title.
  std::array<long, 7> indexScreens{};
  std::array<long, 7> catalogueSheets{};
  long browseSheets = 0;
  long animalSheets = 0;
  long profileSheets = 0;
  long faultBoxes = 0;
  long faultBoxNo = 0;
  long exports = 0;
  long programEnds = 0;
};

// Thrown when the program keeps pausing or reporting without asking for a key.
struct StormStall {
  std::string what;
};

class StormPort : public ConsolePort {
 public:
  // keyBudget keys are typed; the next wait after them throws testing::ScriptExhausted.
  // progress moves at every call, for a watchdog.
  StormPort(std::uint64_t seed, long keyBudget, std::filesystem::path exportDirectory,
            StormTally& tally, std::atomic<std::uint64_t>& progress);

  void awaitKeys(const TextScreen& screen, KeyQueue& keys) override;
  void pause(const TextScreen& screen, std::chrono::milliseconds duration) override;
  bool confirmContinue(const TextScreen& screen, int faultNumber, std::string_view faultText,
                       std::string_view step) override;

  // Export target names made unwritable by a directory of the same name.
  const std::set<std::string>& blockedNames() const { return blockedNames_; }

 private:
  // Calls into the port without a key in between before it counts as a stall.
  static constexpr int kStepsPerKey = 1000;

  void step();
  void note(StormScreen kind, const TextScreen& screen);
  void plan(StormScreen kind, const TextScreen& screen);
  void planNumber(int low, int high);
  void planSheetKey(const TextScreen& screen);
  void planProfile();
  void typeText(const std::string& text);
  Key noiseKey();
  int pick(int low, int high);
  bool chance(double probability);
  void blockExportOf(const TextScreen& screen);

  std::mt19937_64 random_;
  long keysLeft_;
  std::filesystem::path exportDirectory_;
  StormTally& tally_;
  std::atomic<std::uint64_t>& progress_;
  std::deque<Key> planned_;
  std::set<std::string> blockedNames_;
  int stepsSinceKey_ = 0;
  // 1-6 a catalogue set, 8 an untitled one, 7 animals, 9 the profile, 0 none.
  int currentSet_ = 0;
  bool jumpTyped_ = false;
};

// The kind of screen, from its rows.
StormScreen classifyScreen(const TextScreen& screen);

}  // namespace bestiary::testing
