// The command line against the interactive program: with the same seed, the
// same creatures and the same bytes as the keys would give.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/test_session.h"
#include "cli/command_line_main.h"

namespace bestiary {
namespace {

std::string commandOutput(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const cli::CommandLineOutcome outcome = cli::runCommandLine(arguments, out, err);
  EXPECT_EQ(outcome.exitStatus, 0) << err.str();
  return out.str();
}

// The one file an interactive run with the seed leaves after the keys.
std::string exportedAfter(std::uint16_t seed, const std::string& keys) {
  testing::TestSession session;
  session.useStartSeed(seed);
  session.run(keys);
  const std::vector<std::string> files = session.files();
  EXPECT_EQ(files.size(), 1u) << keys;
  return files.empty() ? std::string() : session.file(files.front());
}

struct SheetCase {
  std::uint16_t seed;
  const char* set;
  const char* entry;
};

TEST(CommandLineParity, SheetAsDocIsTheFileOfKeyP) {
  const SheetCase cases[] = {{42, "2", "1"}, {0, "1", "7"}, {65535, "3", "46"}, {1234, "5", "10"}, {77, "6", "4"}};
  for (const SheetCase& sheet : cases) {
    const std::string keys = std::string(sheet.set) + "\r" + sheet.entry + "\rP";
    EXPECT_EQ(commandOutput({"sheet", sheet.set, sheet.entry, "--seed", std::to_string(sheet.seed), "--format", "doc"}),
              exportedAfter(sheet.seed, keys))
        << "seed " << sheet.seed << ", keys " << sheet.set << " " << sheet.entry;
  }
}

TEST(CommandLineParity, EncounterShowsTheAnimalsOfTheGeneratorInOrder) {
  for (const char* habitat : {"5", "14"}) {
    std::string shown;
    // Animal k is exported by P after k - 1 animals were left with Enter.
    for (int k = 0; k < 3; ++k) shown += exportedAfter(321, std::string("7\r") + habitat + "\r" + std::string(k, '\r') + "P");
    EXPECT_EQ(commandOutput({"encounter", habitat, "--count", "3", "--seed", "321", "--format", "doc"}), shown)
        << "habitat " << habitat;
  }
}

TEST(CommandLineParity, RerollsAreTheSpacePressesBeforeKeyP) {
  EXPECT_EQ(commandOutput({"sheet", "2", "1", "--rerolls", "3", "--seed", "42", "--format", "doc"}),
            exportedAfter(42, "2\r1\r   P"));
  // The third animal of habitat 5, rolled again twice.
  EXPECT_EQ(commandOutput({"encounter", "5", "--animal", "3", "--rerolls", "2", "--seed", "321", "--format", "doc"}),
            exportedAfter(321, "7\r5\r\r\r  P"));
}

TEST(CommandLineParity, ProfileIsMenuChoiceNine) {
  EXPECT_EQ(commandOutput({"profile", "2468AC", "--seed", "9", "--format", "doc"}), exportedAfter(9, "9\r2468AC\rP"));
}

TEST(CommandLineParity, SetsAreTitledAsTheMenuListsThem) {
  testing::TestSession session;
  session.run("");
  const std::string sets = commandOutput({"sets"});
  std::istringstream lines(sets);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string title = line.substr(line.find('\t') + 1, line.rfind('\t') - line.find('\t') - 1);
    EXPECT_EQ(session.row(5 + 2 * number), std::string(15, ' ') + " " + std::to_string(number) + ". " + title);
  }
  EXPECT_EQ(number, 7);
}

TEST(CommandLineParity, EveryRestartTakesTheSeedAgain) {
  // The first export restarts the program; the second sheet must still come
  // from the seed, not from the clock.
  testing::TestSession session;
  session.useStartSeed(500);
  session.run("5\r10\rP2\r3\rP");
  EXPECT_EQ(session.file("Tarasque.DOC"), commandOutput({"sheet", "5", "10", "--seed", "500", "--format", "doc"}));
  EXPECT_EQ(session.file("Brontosaurus.DOC"), commandOutput({"sheet", "2", "3", "--seed", "500", "--format", "doc"}));
}

}  // namespace
}  // namespace bestiary
