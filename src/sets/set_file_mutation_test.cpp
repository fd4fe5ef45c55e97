// Seeded random damage to set files: every mutated or truncated file gives a
// set whose sheets all draw, or problems in the FILE:LINE:COLUMN form, and
// never a crash, a hang or a sanitizer report. A failing case names its seed;
// BESTIARY_MUTATION_SEED=<seed> replays that case alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "sets/set_export.h"
#include "sets/set_file.h"
#include "sheet/creature_sheet.h"
#include "sheet/test_sheet_output.h"
#include "sheet/export_document.h"
#include "sheet/sheet_builder.h"
#include "text/fault.h"

namespace bestiary {
namespace {

constexpr std::uint32_t kFirstSeed = 19000000;
constexpr int kCases = 100000;

// Two creatures of the Martian set, without their long descriptions, keep
// each case small; a race row brings the kilogram rule along.
std::string baseFile() {
  const std::string mars = builtinSetFile(6);
  std::string file = mars.substr(0, mars.find("\r\n") + 2);
  file += "AR-Hero,0,0,12,10,11,0,0,5,0,0,1,0,0,cru,\"C,1\",1,70,90,2,Melee,1.5,,,\"A \"\"hero\"\", tall\r\nand bold\",people\r\n";
  file += "Green Koko,20,24,13,3,15,8,10,8,6,0,0,1,-4,cru,C,8,180,220,4,1,1,Stealth-2,,Small.,people\r\n";
  return file;
}

// Bytes that steer a reader: separators, quotes, line ends, number syntax,
// a byte-order mark's lead, bytes no code page has, and NUL.
constexpr std::string_view kSharpBytes = ",,\"\"\r\n\n0123456789.-+eE AR G4XXX\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\xFF";

std::string mutated(const std::string& base, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes = base;
  auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
  auto sharp = [&] { return random() % 4 == 0 ? static_cast<char>(random() % 256) : kSharpBytes[pick(kSharpBytes.size() - 1)]; };
  const int edits = 1 + static_cast<int>(random() % 6);
  for (int i = 0; i < edits && !bytes.empty(); ++i) {
    const std::size_t at = pick(bytes.size() - 1);
    switch (random() % 6) {
      case 0: bytes[at] = sharp(); break;
      case 1: bytes.insert(at, 1, sharp()); break;
      case 2: bytes.erase(at, 1 + pick(8)); break;
      case 3: bytes.insert(at, bytes.substr(pick(bytes.size() - 1), 1 + pick(40))); break;
      case 4: bytes.resize(at); break;  // truncated
      default: bytes.insert(at, std::string(1 + pick(300), sharp())); break;
    }
  }
  return bytes;
}

// What a set must give: every sheet built and drawn, on the screen and into
// the export's bytes.
void drawEverySheet(const UserSet& set) {
  CreatureTable table;
  RandomGenerator random;
  loadUserSet(set, table, random);
  ASSERT_EQ(table.creatureCount, static_cast<float>(set.creatureCount()));
  for (int entry = 1; entry <= set.creatureCount(); ++entry) {
    const Sheet sheet = buildSheet(table.at(static_cast<float>(entry)), set.modeLetter);
    testing::ScreenPiecesCatcher onScreen;
    printCreatureSheet(onScreen, sheet);
    std::string bytes;
    appendExportDocument(bytes, sheet);
  }
}

// True when the file gave a set.
bool checkCase(const std::string& base, std::uint32_t seed) {
  const std::string bytes = mutated(base, seed);
  SetFileReading reading;
  try {
    reading = readSetFile("mutated.csv", bytes);
    if (reading.set) drawEverySheet(*reading.set);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "seed " << seed << ": " << error.what();
    return false;
  }
  if (reading.set) {
    EXPECT_TRUE(reading.problems.empty()) << "seed " << seed;
    EXPECT_GE(reading.set->creatureCount(), 1) << "seed " << seed;
    return true;
  }
  EXPECT_FALSE(reading.problems.empty()) << "seed " << seed;
  EXPECT_LE(reading.problems.size(), kMostProblems) << "seed " << seed;
  for (const SetProblem& problem : reading.problems) {
    const std::string text = problemText("mutated.csv", problem);
    EXPECT_GE(problem.line, 1) << "seed " << seed << ": " << text;
    EXPECT_FALSE(problem.column.empty()) << "seed " << seed << ": " << text;
    // What is wrong; then the valid range.
    EXPECT_NE(problem.message.find("; "), std::string::npos) << "seed " << seed << ": " << text;
  }
  return false;
}

TEST(SetFileMutation, EveryDamagedFileGivesASetOrClearProblems) {
  const std::string base = baseFile();
  ASSERT_TRUE(readSetFile("base.csv", base).set);
  if (const char* replay = std::getenv("BESTIARY_MUTATION_SEED")) {
    checkCase(base, static_cast<std::uint32_t>(std::strtoul(replay, nullptr, 10)));
    return;
  }
  int accepted = 0;
  for (int i = 0; i < kCases && !HasFailure(); ++i) {
    const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(i);
    if (checkCase(base, seed)) ++accepted;
  }
  // Both outcomes must be exercised, or the mutations miss the reader.
  EXPECT_GT(accepted, kCases / 100);
  EXPECT_LT(accepted, kCases - kCases / 20);
}

}  // namespace
}  // namespace bestiary
