// The steps the terminal program records against the core: every sheet the
// program showed after scripted keys is the sheet the core gives for the
// steps the session kept up to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/test_session.h"
#include "core/sheet_steps.h"
#include "formats/sheet_writing.h"
#include "sets/set_export.h"
#include "sets/set_file.h"

namespace bestiary {
namespace {

// A sheet's values as the JSON download and the export file write them: the
// JSON carries every number, text and where the sheet came from.
std::string written(const Sheet& sheet) {
  std::string bytes;
  for (const char* name : {"json", "doc"}) {
    writeSheet(*outputFormatNamed(name), sheet, StreamOptions{}, [&](std::string_view piece) { bytes += piece; });
  }
  return bytes;
}

struct KeyRun {
  const char* name;
  std::uint16_t seed;
  const char* keys;
  std::vector<std::string> pathTexts;  // the steps kept before each sheet shown, in order
  bool userSet = false;  // the menu lists the Martian set again as a user's set, number 10
};

void PrintTo(const KeyRun& run, std::ostream* out) { *out << run.name; }

class TerminalSteps : public ::testing::TestWithParam<KeyRun> {};

TEST_P(TerminalSteps, EveryShownSheetIsTheCoresSheetOfItsSteps) {
  testing::TestSession session;
  session.useStartSeed(GetParam().seed);
  if (GetParam().userSet) {
    const SetFileReading reading = readSetFile("Mars.csv", builtinSetFile(6));
    ASSERT_TRUE(reading.set);
    session.useUserSets({*reading.set});
  }
  session.run(GetParam().keys);
  const std::vector<testing::ShownSheet>& shown = session.shownSheets();
  std::vector<std::string> pathTexts;
  for (const testing::ShownSheet& one : shown) {
    pathTexts.push_back(pathText(one.steps));
    const std::optional<Sheet> replayed = sheetAfterPath(one.steps);
    ASSERT_TRUE(replayed) << pathTexts.back();
    EXPECT_EQ(written(*replayed), written(one.sheet)) << pathTexts.back();
  }
  EXPECT_EQ(pathTexts, GetParam().pathTexts);
}

INSTANTIATE_TEST_SUITE_P(
    KeyRuns, TerminalSteps,
    ::testing::Values(
        // SPACE rolls the entry in place: back at the index and on it again,
        // the sheet goes on from the rolled creature.
        KeyRun{"SetEntriesRolledAndVisitedAgain", 42, "2\r1\r  \r3\r \r1\r \r",
               {"start-up 42, set 2, entry 1", "start-up 42, set 2, entry 1, SPACE",
                "start-up 42, set 2, entry 1, SPACE x2", "start-up 42, set 2, entry 1, SPACE x2, entry 3",
                "start-up 42, set 2, entry 1, SPACE x2, entry 3, SPACE",
                "start-up 42, set 2, entry 1, SPACE x2, entry 3, SPACE, entry 1",
                "start-up 42, set 2, entry 1, SPACE x2, entry 3, SPACE, entry 1, SPACE"}},
        // A letter hands over to the browse, which shows only what it passes;
        // an entry left without SPACE drew no dice and gives way to the next.
        KeyRun{"BrowseAfterALetter", 7, "3\r1\rL1\r. ",
               {"start-up 7, set 3, entry 1", "start-up 7, set 3, entry 36", "start-up 7, set 3, entry 37",
                "start-up 7, set 3, entry 37, SPACE"}},
        KeyRun{"AnimalsOneAfterAnotherRolledAgain", 321, "7\r5\r \r\r ",
               {"start-up 321, habitat 5, next animal", "start-up 321, habitat 5, next animal, SPACE",
                "start-up 321, habitat 5, next animal, SPACE, next animal",
                "start-up 321, habitat 5, next animal, SPACE, next animal x2",
                "start-up 321, habitat 5, next animal, SPACE, next animal x2, SPACE"}},
        // A profile's creature has no strength range: SPACE leaves its sheet.
        KeyRun{"Profile", 9, "9\r2468AC\r 9\r7A3F21\r", {"start-up 9, profile 2468AC", "start-up 9, profile 7A3F21"}},
        KeyRun{"UserSet", 11, "10\r2\r \r",
               {"start-up 11, set 10, entry 2", "start-up 11, set 10, entry 2, SPACE"}, true},
        // A restart begins a new path from the start-up dice.
        KeyRun{"ARestartBeginsANewPath", 500, "2\r1\r r2\r3\r",
               {"start-up 500, set 2, entry 1", "start-up 500, set 2, entry 1, SPACE",
                "start-up 500, set 2, entry 3"}}),
    [](const ::testing::TestParamInfo<KeyRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bestiary
