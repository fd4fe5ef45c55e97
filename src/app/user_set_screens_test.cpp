// User sets in the interactive program: the menu lists them below the seven,
// choosing one loads it like a built-in set, and its index never runs into
// the entry row.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/test_session.h"
#include "sets/set_export.h"
#include "sets/set_file.h"

namespace bestiary {
namespace {

using testing::TestSession;

const std::string kIndent(15, ' ');

UserSet setFrom(const std::string& fileName, const std::string& bytes) {
  SetFileReading reading = readSetFile(fileName, bytes);
  EXPECT_TRUE(reading.set) << (reading.problems.empty() ? "" : problemText(fileName, reading.problems[0]));
  return *reading.set;
}

// The first `count` creatures of the earth animals, as a set file.
UserSet earthAnimals(int count, const std::string& fileName = "Earth.csv") {
  const std::string file = builtinSetFile(3);
  std::size_t end = 0;
  // The loop runs count + 1 times because the first line is the header: 2 creatures need 3 line
  // ends. Adding 2 keeps the last CR LF in the cut. The count must not exceed the creatures in the
  // file.
  for (int line = 0; line <= count; ++line) end = file.find("\r\n", end) + 2;
  return setFrom(fileName, file.substr(0, end));
}

TEST(UserSetScreens, TheMenuListsUserSetsBelowTheSevenUpToTheEntryRow) {
  std::vector<UserSet> sets;
  // The file names carry the menu numbers, 10 to 17, so each row shows that its number and its set
  // belong together. Eight sets fill rows 15 to 22.
  for (int i = 0; i < 8; ++i) sets.push_back(earthAnimals(2, "Set_" + std::to_string(i + 10) + ".csv"));
  TestSession session;
  session.useUserSets(sets);
  // run() returns an optional, so false means that the program was still waiting for a key when
  // the script ran out. An exit status of 0 would count as true.
  EXPECT_FALSE(session.run(""));
  EXPECT_EQ(session.row(2), kIndent + " Q U O R V A N E  Bestiary");
  EXPECT_EQ(session.row(6), "");
  EXPECT_EQ(session.row(7), kIndent + " 1. Perry Rhodan");
  EXPECT_EQ(session.row(13), kIndent + " 7. Traveller (animal encounters from FIRST IN)");
  EXPECT_EQ(session.row(14), "");
  EXPECT_EQ(session.row(15), kIndent + " 10. Set 10");
  EXPECT_EQ(session.row(22), kIndent + " 17. Set 17");
  EXPECT_EQ(session.row(23), "");
  EXPECT_EQ(session.row(24), kIndent + " ?");
}

TEST(UserSetScreens, AUserSetLoadsLikeTheBuiltInSetButForTheTitle) {
  TestSession builtIn;
  // Both sessions need the same seed, or the rolled values would differ and the screens could not
  // be equal.
  builtIn.useStartSeed(99);
  EXPECT_FALSE(builtIn.run("3\r8\r"));
  TestSession user;
  user.useStartSeed(99);
  user.useUserSets({earthAnimals(46)});
  EXPECT_FALSE(user.run("10\r8\r"));
  EXPECT_EQ(user.screen(), builtIn.screen());

  TestSession index;
  index.useUserSets({earthAnimals(46)});
  EXPECT_FALSE(index.run("10\r"));
  EXPECT_EQ(index.row(1), " EARTH");
  EXPECT_EQ(index.row(14).substr(0, 8), " 45.Wolf");
}

TEST(UserSetScreens, KeyPWritesTheUserSetsKind) {
  const std::string people = builtinSetFile(1);
  TestSession session;
  session.useStartSeed(3);
  session.useUserSets({setFrom("Heroes.csv", people)});
  EXPECT_FALSE(session.run("10\r1\rP"));
  const std::vector<std::string> lines = testing::exportLines(session.file("Blue.DOC"));
  // Stops the test on a short export, since size() - 5 is unsigned and would wrap to a huge index.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[lines.size() - 5], "M");
}

TEST(UserSetScreens, TheIndexKeepsClearOfTheEntryRow) {
  // Two columns up to 40 names, four from 41 on: rows 3 to 22 at most.
  const struct {
    // With 40 names, 39 opens the twentieth line, row 3 + 19 = 22. With 20 names the ten lines end
    // on row 21, as they stand on every second row. With 41 names in four columns, 41 opens line
    // eleven, row 13.
    int count;
    int lastRow;
    std::string lastCell;
  } cases[] = {
      {20, 21, " 19.Dingo"},
      {40, 22, " 39.Puma"},
      {41, 13, " 41.Shark, great wh"},
      {43, 13, " 41.Shark, great wh"},
  };
  for (const auto& c : cases) {
    TestSession session;
    session.useUserSets({earthAnimals(c.count)});
    EXPECT_FALSE(session.run("10\r"));
    EXPECT_EQ(session.row(c.lastRow).substr(0, c.lastCell.size()), c.lastCell) << c.count;
    for (int row = c.lastRow + 1; row <= 25; ++row) {
      if (row != 23) {
        EXPECT_EQ(session.row(row), "") << c.count << " row " << row;
      }
    }
  }
}

TEST(UserSetScreens, EightyNamesFillFourColumnsDownToRow22) {
  std::string file = builtinSetFile(3);
  // The rows without their header are appended whole until there are at least 81 lines, and the
  // cut below then keeps the header and 80 creatures.
  std::string rows = file.substr(file.find("\r\n") + 2);
  while (std::count(file.begin(), file.end(), '\n') < 81) file += rows;
  std::size_t end = 0;
  for (int line = 0; line <= 80; ++line) end = file.find("\r\n", end) + 2;
  TestSession session;
  session.useUserSets({setFrom("Many.csv", file.substr(0, end))});
  EXPECT_FALSE(session.run("10\r"));
  // Four names to a line put 77 at the start of line twenty, row 22. Columns are 20 characters
  // wide, so 80 starts at offset 60.
  EXPECT_EQ(session.row(22).substr(0, 20), " 77.Hippopotamus    ");
  EXPECT_EQ(session.row(22).substr(60), " 80.Spotted Hyena");
  EXPECT_EQ(session.row(23), "");
}

}  // namespace
}  // namespace bestiary
