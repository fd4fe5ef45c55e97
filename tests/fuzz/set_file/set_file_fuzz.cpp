// Any bytes as a set file: either a set whose every creature loads, rolls
// again and renders in every format and on the screen, or problems in the
// FILE:LINE:COLUMN form; never a crash, a hang or a fault on the way.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "core/chosen_set.h"
#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"
#include "formats/booklet.h"
#include "formats/output_format.h"
#include "sets/set_file.h"
#include "sets/set_sources.h"
#include "app/draw_sheet.h"
#include "test_fuzz_check.h"

namespace bestiary {
namespace {

constexpr int kRerolls = 3;
constexpr std::uint16_t kSeed = 42;

void checkProblems(const SetFileReading& reading) {
  FUZZ_CHECK(!reading.problems.empty(), "a file gave neither a set nor a problem");
  FUZZ_CHECK(reading.problems.size() <= kMostProblems, std::to_string(reading.problems.size()) + " problems");
  for (const SetProblem& problem : reading.problems) {
    const std::string line = problemText("Fuzzed_Set.csv", problem);
    FUZZ_CHECK(problem.line >= 1, line);
    FUZZ_CHECK(!problem.column.empty(), line);
    // What is wrong, then the valid range.
    FUZZ_CHECK(problem.message.find("; ") != std::string::npos, line);
  }
}

// Every sheet of the set: each creature as it first comes, and after so
// many presses of SPACE where it can be rolled again.
std::vector<Sheet> sheetsOf(const UserSet& set) {
  const ChosenSet chosen{kFirstUserSet, &set};
  StartUpDice dice = startUpDice(kSeed);
  const auto table = loadedSet(chosen, dice.random);
  FUZZ_CHECK(creatureCountOf(*table) == set.creatureCount(), "the loader counted another number of creatures");
  std::vector<Sheet> sheets;
  for (int entry = 1; entry <= set.creatureCount(); ++entry) {
    sheets.push_back(entrySheet(*table, chosen, entry));
    const std::optional<Sheet> rerolled = setEntrySheet(*table, chosen, entry, kRerolls, dice.random);
    FUZZ_CHECK(rerolled.has_value() == sheets.back().rerollable, "rerolls refused or allowed against the sheet");
    if (rerolled) sheets.push_back(*rerolled);
  }
  return sheets;
}

std::string rendered(const OutputFormat& format, const std::vector<Sheet>& sheets) {
  std::string bytes;
  const auto stream = format.openStream([&](std::string_view piece) { bytes += piece; },
                                        StreamOptions{kSeed, true, Paper::a4});
  for (const Sheet& sheet : sheets) stream->add(sheet);
  stream->finish();
  return bytes;
}

std::string booklet(const OutputFormat& format, const std::vector<Sheet>& sheets, Layout layout) {
  std::string bytes;
  std::size_t named = 0;
  BookletCover cover{"Set 10 Fuzzed Set", "bestiary export 10 --booklet", sheets.size(),
                     [&sheets, &named] { return sheets[named++].name; }, ""};
  const auto stream = openBooklet(format, [&](std::string_view piece) { bytes += piece; },
                                  StreamOptions{kSeed, true, Paper::letter, true, layout}, std::move(cover));
  for (const Sheet& sheet : sheets) stream->add(sheet);
  stream->finish();
  return bytes;
}

void renderEverywhere(const std::vector<Sheet>& sheets) {
  TextScreen screen;
  for (const Sheet& sheet : sheets) drawSheet(screen, sheet);
  for (const OutputFormat& format : outputFormats()) {
    const std::string bytes = rendered(format, sheets);
    FUZZ_CHECK(!bytes.empty(), std::string(format.name) + " wrote nothing");
    if (format.name == "json") {
      // Whatever the names and texts hold, the JSON stays JSON.
      FUZZ_CHECK(nlohmann::json::accept(bytes), bytes.substr(0, 2000));
    }
    // A booklet's sheets are the stream's sheets above; what it adds is the
    // cover and the contents, so two sheets reach all of it at a third of
    // the cost.
    if (hasBooklet(format)) {
      const std::vector<Sheet> firstSheets(sheets.begin(), sheets.begin() + std::min<std::size_t>(sheets.size(), 2));
      FUZZ_CHECK(!booklet(format, firstSheets, Layout::sheets).empty(), "an empty booklet");
    }
    // Cards cut whatever description a set gives them.
    if (format.name == "html") FUZZ_CHECK(!booklet(format, sheets, Layout::cards).empty(), "an empty card booklet");
  }
}

}  // namespace
}  // namespace bestiary

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bestiary;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SetFileReading reading = readSetFile("Fuzzed_Set.csv", bytes);
  if (!reading.set) {
    checkProblems(reading);
    return 0;
  }
  FUZZ_CHECK(reading.problems.empty(), "a set came with problems");
  const int count = reading.set->creatureCount();
  FUZZ_CHECK(count >= 1 && count <= kMostCreatures, std::to_string(count) + " creatures");
  renderEverywhere(sheetsOf(*reading.set));
  return 0;
}
