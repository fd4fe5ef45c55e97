// User sets on the command line: the catalogue's round trip through a set
// file, set choice by number and title, the sets list, and bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "cli/test_run.h"

namespace bestiary::cli {
namespace {

using testing::run;
using testing::ScratchDirectory;

// The number of creatures in built-in sets 1 to 6, indexed by set number less one. The round-trip
// tests use it as the bound of their entry loops, so it has to follow the catalogue: a figure too
// low would leave creatures untested without a failure.
constexpr int kSetSizes[] = {19, 17, 46, 13, 11, 4};

std::string writeFile(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is returned. Binary mode leaves the CR LF line ends as given.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// Every creature of every built-in set, under several seeds: its sheet from the
// set file catalogue writes is byte for byte its sheet from the built-in set.
TEST(UserSets, CatalogueFilesGiveTheBuiltInSheetsByteForByte) {
  ScratchDirectory scratch;
  for (int set = 1; set <= 6; ++set) {
    const std::string file = (scratch.path() / ("set" + std::to_string(set) + ".csv")).string();
    ASSERT_EQ(run({"catalogue", std::to_string(set), "-o", file}).status, 0);
    for (int entry = 1; entry <= kSetSizes[set - 1]; ++entry) {
      for (const char* seed : {"0", "7", "4242", "65535"}) {
        const auto builtIn = run({"sheet", std::to_string(set), std::to_string(entry), "--seed", seed, "--format", "doc"});
        // One file is loaded per run, so its set is number 10 whichever built-in set it was
        // written from.
        const auto fromFile =
            run({"--sets", file, "sheet", "10", std::to_string(entry), "--seed", seed, "--format", "doc"});
        // Both statuses are checked before the output, as two failed runs could otherwise agree by
        // both writing nothing.
        ASSERT_EQ(builtIn.status, 0);
        ASSERT_EQ(fromFile.status, 0) << fromFile.err;
        ASSERT_EQ(fromFile.out, builtIn.out) << "set " << set << " entry " << entry << " seed " << seed;
      }
    }
  }
}

// The same on the sheet's scale: catalogue --scale sheet writes every value
// the sheet is worked out from, and loading them back rolls the same sheets,
// in the export file's bytes and as text, before and after rerolls.
TEST(UserSets, SheetScaleCopiesGiveTheBuiltInSheetsByteForByte) {
  ScratchDirectory scratch;
  for (int set = 1; set <= 6; ++set) {
    const std::string file = (scratch.path() / ("set" + std::to_string(set) + ".csv")).string();
    const auto written = run({"catalogue", std::to_string(set), "--scale", "sheet", "-o", file});
    ASSERT_EQ(written.status, 0) << written.err;
    for (int entry = 1; entry <= kSetSizes[set - 1]; ++entry) {
      for (const char* seed : {"0", "7", "4242", "65535"}) {
        // Two combinations rather than four: the export bytes without rerolls, and the text after
        // three rerolls. With 110 creatures and four seeds that makes 880 comparisons.
        for (const auto& [format, rerolls] : {std::pair{"doc", "0"}, std::pair{"text", "3"}}) {
          // The arguments both commands share, so the two runs differ only in where the set comes
          // from.
          const std::vector<std::string> tail = {std::to_string(entry), "--seed", seed, "--format", format,
                                                 "--rerolls", rerolls};
          std::vector<std::string> builtInArguments = {"sheet", std::to_string(set)};
          builtInArguments.insert(builtInArguments.end(), tail.begin(), tail.end());
          // --sets stands before the command name; the arguments after it match those of the
          // built-in run.
          std::vector<std::string> fileArguments = {"--sets", file, "sheet", "10"};
          fileArguments.insert(fileArguments.end(), tail.begin(), tail.end());
          const auto builtIn = run(builtInArguments);
          const auto fromFile = run(fileArguments);
          // A creature without a strength range is refused rerolls in both.
          ASSERT_EQ(fromFile.status, builtIn.status) << fromFile.err << builtIn.err;
          ASSERT_EQ(fromFile.out, builtIn.out)
              << "set " << set << " entry " << entry << " seed " << seed << " " << format;
        }
      }
    }
  }
}

TEST(UserSets, CatalogueTakesTheCatalogueOrTheSheetScale) {
  // Without --scale the command writes the catalogue scale.
  EXPECT_EQ(run({"catalogue", "2", "--scale", "catalogue"}).out, run({"catalogue", "2"}).out);
  const auto sheet = run({"catalogue", "2", "--scale", "sheet"});
  // Only the header line is compared, up to its CR LF. It has 21 columns, the last naming the
  // scale.
  EXPECT_EQ(sheet.out.substr(0, sheet.out.find("\r\n")),
            "name,strength_low,strength_high,dexterity,melee,intelligence,endurance_low,endurance_high,armour,move,"
            "weight_low,weight_high,reach,legs,damage_type,attack,skills,abilities,description,kind,scale");
  const auto wrong = run({"catalogue", "2", "--scale", "page"});
  // 64 is kExitUsage, the status of a command line that cannot be acted on.
  EXPECT_EQ(wrong.status, 64);
  EXPECT_EQ(wrong.err, "bestiary: unknown scale \"page\"; scales: catalogue, sheet\n");
  EXPECT_TRUE(wrong.out.empty());
}

TEST(UserSets, ChosenByNumberOrByAUniqueBeginningOfTheTitle) {
  ScratchDirectory scratch;
  const std::string catalogue3 = run({"catalogue", "3"}).out;
  const std::string earth = writeFile(scratch.path() / "Earth.csv", catalogue3);
  // The title comes from the file name, with underscores read as spaces: this set is listed as
  // "Eagles and more".
  const std::string eagles = writeFile(scratch.path() / "Eagles_and_more.csv", catalogue3);
  // The order of the options decides the numbers: Earth becomes 10 and Eagles and more 11.
  const std::vector<std::string> sets = {"--sets", earth, "--sets", eagles};
  // Runs the list command for one set with both user sets loaded.
  auto listed = [&](const std::string& set) {
    std::vector<std::string> arguments = sets;
    arguments.insert(arguments.end(), {"list", set});
    return run(arguments);
  };
  // "eag" begins one user title only, so it picks the same set as its number.
  EXPECT_EQ(listed("11").out, listed("eag").out);
  EXPECT_EQ(listed("EARTH").out, listed("10").out);
  EXPECT_EQ(listed("10").out, run({"list", "3"}).out);

  // A user set's title is looked up first, as it always was; then every title.
  EXPECT_EQ(listed("earth an").out, run({"list", "3"}).out);
  // No user title begins with "dino", so the search goes on to all titles and finds Dinosaurs, set
  // 2.
  EXPECT_EQ(listed("dino").out, run({"list", "2"}).out);

  // "ea" begins both user titles, so the first search settles nothing; among all titles Earth
  // Animals fits too, which makes three candidates.
  const auto ambiguous = listed("ea");
  EXPECT_EQ(ambiguous.status, 64);
  EXPECT_EQ(ambiguous.err, "bestiary: \"ea\" is ambiguous; it could be 3 Earth Animals, 10 Earth, 11 Eagles and more\n");
  const std::string builtIn = "Perry Rhodan, Dinosaurs, Earth Animals, Prehistoric Animals, Mythical Animals, Space 1889";
  // 12 is one past the last user set. Being a number, it is refused with the valid choices but no
  // suggested titles.
  const auto unknown = listed("12");
  EXPECT_EQ(unknown.status, 64);
  EXPECT_EQ(unknown.err, "bestiary: no set \"12\"; sets are 1-6 and 10-11, or a title: " + builtIn +
                             ", Earth, Eagles and more\n");
  // A misspelling that fits no title brings the nearest one into the message, ahead of the
  // choices.
  EXPECT_EQ(listed("eagels").err, "bestiary: no set \"eagels\"; did you mean 11 Eagles and more? sets are 1-6 and "
                                  "10-11, or a title: " + builtIn + ", Earth, Eagles and more\n");
  // With no user sets loaded, the choices name neither their numbers nor their titles.
  EXPECT_EQ(run({"list", "10"}).err, "bestiary: no set \"10\"; sets are 1-6, or a title: " + builtIn + "\n");

  std::vector<std::string> listSets = sets;
  listSets.push_back("sets");
  const auto lines = run(listSets).out;
  // Each line holds number, title, count and, for a user set, its file, parted by tabs. The
  // encounters, number 7, stand between the built-in and the user sets.
  EXPECT_NE(lines.find("7\tTraveller (animal encounters from FIRST IN)\t15\n10\tEarth\t46\t" + earth +
                       "\n11\tEagles and more\t46\t" + eagles + "\n"),
            std::string::npos)
      << lines;
}

TEST(UserSets, ADirectoryGivesItsSetFilesInNameOrderAndTheDataDirectoryFollows) {
  ScratchDirectory given;
  ScratchDirectory data;
  const std::string catalogue5 = run({"catalogue", "5"}).out;
  // b.csv is written before a.CSV, so the order expected below cannot come from the order of
  // creation. The capital extension has to be accepted, and notes.txt passed over.
  writeFile(given.path() / "b.csv", catalogue5);
  writeFile(given.path() / "a.CSV", catalogue5);
  writeFile(given.path() / "notes.txt", "not a set");
  writeFile(data.path() / "c.csv", catalogue5);
  std::ostringstream out;
  std::ostringstream err;
  // The run helper takes no environment, so this test calls runCommandLine itself to set the data
  // directory.
  CommandLineEnvironment environment;
  environment.setDirectory = data.path();
  const CommandLineOutcome outcome = runCommandLine({"--sets", given.path().string(), "sets"}, out, err, environment);
  EXPECT_EQ(outcome.exitStatus, 0) << err.str();
  const std::string listed = out.str();
  // The sets from --sets take 10 and 11 in name order, and the data directory's set follows as 12.
  // The second 11 on each line is the number of creatures in set 5.
  const std::size_t a = listed.find("10\ta\t11\t");
  const std::size_t b = listed.find("11\tb\t11\t");
  const std::size_t c = listed.find("12\tc\t11\t");
  EXPECT_TRUE(a != std::string::npos && b != std::string::npos && c != std::string::npos) << listed;
}

TEST(UserSets, BadFilesAreReportedLineByLineWithStatus65) {
  ScratchDirectory scratch;
  std::string catalogue6 = run({"catalogue", "6"}).out;
  // The 16 characters replaced end with the intelligence value, so 5 becomes 500 and the rest of
  // the row stays as it was. If the catalogue's row changed, find would fail and replace would
  // throw.
  const std::string bad = catalogue6.replace(catalogue6.find("Roogie,8,10,14,5"), 16, "Roogie,8,10,14,500");
  const std::string file = writeFile(scratch.path() / "mars.csv", bad);
  // The file is refused as a whole: nothing reaches standard output, although the creature asked
  // for is entry 1. The message gives file, line and column name.
  const auto result = run({"--sets", file, "sheet", "10", "1"});
  EXPECT_EQ(result.status, 65);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, file + ":3:intelligence: \"500\" is out of range; intelligence is 0-149 (two digits on the sheet)\n");

  // A file that cannot be read has a status of its own, 66, apart from 65 for bad contents.
  const auto missing = run({"--sets", (scratch.path() / "none.csv").string(), "sets"});
  EXPECT_EQ(missing.status, 66);
  EXPECT_EQ(missing.err, (scratch.path() / "none.csv").string() + ": cannot be read: No such file or directory\n");
}

// Two creatures of one name: two files, each listed once.
TEST(UserSets, ExportGivesCreaturesOfOneNameFilesOfTheirOwn) {
  ScratchDirectory scratch;
  const std::string catalogue6 = run({"catalogue", "6"}).out;
  // The first line with its CR LF, hence the 2 added, so that rows can be appended directly.
  const std::string header = catalogue6.substr(0, catalogue6.find("\r\n") + 2);
  const std::string wolf = "Wolf,8,10,14,5,12,11,13,9,7,1,1,1,-2,cut,C,1,70,170,4,Teeth,1,,,A wolf.,animals\r\n";
  // The two rows differ only in the description, which later shows which creature went into which
  // file.
  const std::string bigWolf = "Wolf,8,10,14,5,12,11,13,9,7,1,1,1,-2,cut,C,1,70,170,4,Teeth,1,,,A big wolf.,animals\r\n";
  const std::string file = writeFile(scratch.path() / "Wolves.csv", header + wolf + bigWolf);
  // This directory does not exist yet; the export command has to create it.
  const std::string directory = (scratch.path() / "out").string();
  const auto result = run({"--sets", file, "export", "10", "--format", "text", "--dir", directory, "--seed", "1"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The first creature keeps the plain name and the second gets "-2"; the paths are printed in the
  // order of the set.
  EXPECT_EQ(result.out, directory + "/Wolf.txt\n" + directory + "/Wolf-2.txt\n");
  std::ifstream first(directory + "/Wolf.txt");
  std::ifstream second(directory + "/Wolf-2.txt");
  // The empty braces make an end-of-stream iterator, so the whole file is read.
  const std::string firstText((std::istreambuf_iterator<char>(first)), {});
  const std::string secondText((std::istreambuf_iterator<char>(second)), {});
  EXPECT_NE(firstText.find("A wolf."), std::string::npos);
  EXPECT_NE(secondText.find("A big wolf."), std::string::npos);
}

TEST(UserSets, NineSetsAreMoreThanTheMenuShows) {
  ScratchDirectory scratch;
  const std::string catalogue6 = run({"catalogue", "6"}).out;
  std::vector<std::string> arguments;
  for (int i = 1; i <= 9; ++i) {
    arguments.push_back("--sets");
    arguments.push_back(writeFile(scratch.path() / ("s" + std::to_string(i) + ".csv"), catalogue6));
  }
  arguments.push_back("sets");
  const auto nine = run(arguments);
  // Refused with status 65, as for a bad file, and not with the usage status 64.
  EXPECT_EQ(nine.status, 65);
  EXPECT_EQ(nine.err, "9 user sets; the menu shows at most 8 (numbers 10-17)\n");
  // Removes the ninth "--sets" and its path but keeps the command "sets" at the end. The eight
  // sets left fill numbers 10 to 17 and are accepted.
  arguments.erase(arguments.end() - 3, arguments.end() - 1);
  EXPECT_EQ(run(arguments).status, 0);
}

TEST(UserSets, CatalogueWritesOnlyBuiltInSets) {
  const std::string titles = "Perry Rhodan, Dinosaurs, Earth Animals, Prehistoric Animals, Mythical Animals, Space 1889";
  // A number below the range, a number of the user sets' kind and a text that fits no title are
  // refused alike.
  for (const char* set : {"0", "10", "x"}) {
    const auto result = run({"catalogue", set});
    EXPECT_EQ(result.status, 64) << set;
    EXPECT_EQ(result.err, std::string("bestiary: no built-in set \"") + set +
                              "\"; catalogue writes sets 1-6, or a title: " + titles + "\n");
  }
  // 7 is refused too, but the message adds where the encounters are found.
  EXPECT_EQ(run({"catalogue", "7"}).err, "bestiary: no built-in set \"7\"; catalogue writes sets 1-6, or a title: " +
                                             titles + " (set 7, the animal encounters: see habitats and encounter)\n");
  // Leaving out the set is reported with the command's usage, not with the list of titles.
  EXPECT_EQ(run({"catalogue"}).err, "bestiary: catalogue needs SET; usage: bestiary catalogue SET [--scale S] [-o FILE]\n");
}

}  // namespace
}  // namespace bestiary::cli
