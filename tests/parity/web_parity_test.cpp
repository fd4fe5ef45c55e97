// The web pages' downloads against the command line and the interactive
// program: the same steps from start-up give the same bytes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/test_session.h"
#include "cli/command_line_main.h"
#include "sources/test_fixed_clock.h"
#include "web/site.h"

namespace bestiary {
namespace {

// Built before kSite, which takes it in its constructor: objects at namespace scope in one file
// are constructed in the order they are written.
const testing::FixedClock kClock(0);
// The A4 paper here has to match the --paper a4 that commandOutput adds, so that both sides are
// asked for the same page size.
const web::Site kSite({}, std::nullopt, Paper::a4, kClock);

std::string download(const std::string& target) {
  // A status other than 200 fails the test but does not stop it; the body is still returned and
  // compared by the caller.
  const web::WebResponse response = kSite.respond({"GET", target});
  EXPECT_EQ(response.status, 200) << target << "\n" << response.body;
  return response.body;
}

// Takes its own copy of the arguments, so the paper option can be appended after the caller's.
std::string commandOutput(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--paper", "a4"});
  std::ostringstream out;
  std::ostringstream err;
  const cli::CommandLineOutcome outcome = cli::runCommandLine(arguments, out, err);
  EXPECT_EQ(outcome.exitStatus, 0) << err.str();
  return out.str();
}

TEST(WebParity, EveryDownloadIsTheCommandLinesBytesForTheSameSteps) {
  for (const char* format : {"text", "doc", "json", "markdown", "html"}) {
    EXPECT_EQ(download(std::string("/sheet?seed=42&set=2&entry=1&rerolls=1&format=") + format),
              commandOutput({"sheet", "2", "1", "--rerolls", "1", "--seed", "42", "--format", format}))
        << format;
    EXPECT_EQ(download(std::string("/animal?seed=321&habitat=5&place=3&rerolls=2&format=") + format),
              commandOutput({"encounter", "5", "--animal", "3", "--rerolls", "2", "--seed", "321", "--format", format}))
        << format;
    EXPECT_EQ(download(std::string("/profile?seed=9&code=2468AC&format=") + format),
              commandOutput({"profile", "2468AC", "--seed", "9", "--format", format}))
        << format;
  }
}

TEST(WebParity, AHabitatsAnimalsOneAfterAnotherAreTheEncounter) {
  std::string animals;
  // Each request starts again from seed 77, so place 3 has to give the third animal by itself. The
  // four texts are joined with nothing between them, and the encounter's output must match that.
  for (int place = 1; place <= 4; ++place) {
    animals += download("/animal?seed=77&habitat=14&place=" + std::to_string(place) + "&format=text");
  }
  EXPECT_EQ(animals, commandOutput({"encounter", "14", "--count", "4", "--seed", "77", "--format", "text"}));
}

TEST(WebParity, TheDocDownloadIsTheFileOfKeyPAfterTheSameKeys) {
  testing::TestSession session;
  session.useStartSeed(4242);
  // Set 2, entry 1, then two presses of SPACE, which are rerolls=2 in the request below; P exports
  // the sheet.
  session.run("2\r1\r  P");
  // Stops the test here, because front() on an empty list is undefined.
  ASSERT_EQ(session.files().size(), 1u);
  EXPECT_EQ(download("/sheet?seed=4242&set=2&entry=1&rerolls=2&format=doc"), session.file(session.files().front()));
}

}  // namespace
}  // namespace bestiary
