#pragma once

// Drives whole program sessions in-process: scripted keys, a fixed clock and
// a private export directory.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "console/test_scripted_port.h"
#include "files/test_scratch_directory.h"
#include "sources/test_fixed_clock.h"

namespace bestiary::testing {

// A sheet the program showed, with the steps since start-up that led to it.
struct ShownSheet {
  StepPath steps;
  Sheet sheet;
};

class TestSession {
 public:
  // Noon: a fixed seed for every start-up.
  explicit TestSession(std::int64_t wallSeconds = 43200) : clock_(wallSeconds) {}

  // Runs the program from its start on the keys until it ends or asks for a
  // key after the last one. Returns the exit status when the program ended.
  // One run per session: a second run would start the program afresh.
  std::optional<int> run(std::string_view keys);
  // Every start-up of the next run takes this seed instead of the clock.
  void useStartSeed(std::uint16_t seed) { startSeed_ = seed; }
  // The menu of the next run lists these sets from number 10.
  void useUserSets(std::vector<UserSet> sets) { userSets_ = std::move(sets); }

  testing::ScriptedPort& port() { return port_; }
  const std::vector<std::string>& screen() const { return port_.lastScreen(); }
  // One row of the last screen, 1-based, without its trailing blanks.
  std::string row(int number) const;
  const std::filesystem::path& directory() const { return directory_.path(); }
  // The bytes of a file in the export directory; empty when absent.
  std::string file(std::string_view name) const { return directory_.file(std::string(name)); }
  std::vector<std::string> files() const { return directory_.files(); }
  // Every sheet shown on the screen so far, in order.
  const std::vector<ShownSheet>& shownSheets() const { return shown_; }

 private:
  testing::ScriptedPort port_;
  FixedClock clock_;
  StartSeed startSeed_;
  std::vector<UserSet> userSets_;
  ScratchDirectory directory_;
  std::vector<ShownSheet> shown_;
};

// An export file cut at its CR LF pairs, each line in UTF-8. A stray CR or LF,
// or bytes after the last CR LF, end up inside a line and fail a comparison.
std::vector<std::string> exportLines(const std::string& bytes);

}  // namespace bestiary::testing
