/*
 * Checks the commands from end to end: run() takes the arguments and gives back the exit status,
 * the standard output and the error text. Many tests compare two runs given the same seed, so they
 * pin the agreement of two ways of asking instead of a stored sheet. Fixed text is expected for
 * the lists, for a few telling lines of a sheet and for error messages. Tests that write files do
 * so inside a ScratchDirectory and then look at its listing as well, so a stray or missing file
 * fails them. The mapping from exception to status and message is tested by calling reportFailure
 * directly.
 */
#include "cli/commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "cli/command_line_main.h"
#include "cli/test_run.h"
#include "cli/usage_error.h"
#include "files/test_read_only_directory.h"
#include "text/fault.h"

namespace bestiary::cli {
namespace {

using testing::run;
using testing::ScratchDirectory;

// Splits at line feeds and drops whatever follows the last one: "a\nb" gives just "a". The line
// counts below therefore also prove that the last line is ended. Empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The printed numbers start at 1 and the vector at 0, so sets[2] must hold number 3. A size is
// asserted before its list is indexed, which stops the test instead of reading past a short list.
TEST(Lists, SetsHabitatsAndCreaturesAsTheScreensNumberThem) {
  const auto sets = linesOf(run({"sets"}).out);
  ASSERT_EQ(sets.size(), 7u);
  EXPECT_EQ(sets[0], "1\tPerry Rhodan\t19");
  EXPECT_EQ(sets[2], "3\tEarth Animals\t46");
  EXPECT_EQ(sets[6], "7\tTraveller (animal encounters from FIRST IN)\t15");

  const auto habitats = linesOf(run({"habitats"}).out);
  ASSERT_EQ(habitats.size(), 15u);
  EXPECT_EQ(habitats[1], "2\tTemperate Forest, Woodland");
  EXPECT_EQ(habitats[14], "15\tOcean Bottom");

  const auto dinosaurs = linesOf(run({"list", "2"}).out);
  ASSERT_EQ(dinosaurs.size(), 17u);
  EXPECT_EQ(dinosaurs[0], "1\tAllosaurus");
  EXPECT_EQ(dinosaurs[14], "15\tTyrannosaurus Rex");
  EXPECT_EQ(linesOf(run({"list", "5"}).out)[9], "10\tTarasque");
}

// A set or habitat by name gives exactly the output of its number.
TEST(Names, SetsAndHabitatsByNameAreTheirNumbers) {
  using Arguments = std::vector<std::string>;
  // Each pair is the request by name and the same request by number. A name may be in any letter
  // case and may be cut short, as "DINO" for set 2, or be a later word, as "bottom" for habitat
  // 15, Ocean Bottom. Where animals are rolled, both sides carry the same seed, since the outputs
  // could not be compared otherwise.
  const std::pair<Arguments, Arguments> cases[] = {
      {{"sheet", "dinosaurs", "allo", "--seed", "42"}, {"sheet", "2", "allo", "--seed", "42"}},
      {{"list", "DINO"}, {"list", "2"}},
      {{"list", "earth an"}, {"list", "3"}},
      {{"sheet", "space", "1", "--seed", "3"}, {"sheet", "6", "1", "--seed", "3"}},
      {{"catalogue", "prehistoric"}, {"catalogue", "4"}},
      {{"encounter", "savanna", "--count", "3", "--seed", "7"}, {"encounter", "5", "--count", "3", "--seed", "7"}},
      {{"encounter", "Tundra", "--table", "--seed", "1"}, {"encounter", "6", "--table", "--seed", "1"}},
      {{"encounter", "polar pl", "--animal", "2", "--seed", "1"}, {"encounter", "6", "--animal", "2", "--seed", "1"}},
      {{"encounter", "bottom", "--seed", "1"}, {"encounter", "15", "--seed", "1"}},
      // A word of a creature's name, when no name begins so.
      {{"sheet", "2", "rex", "--seed", "9"}, {"sheet", "2", "15", "--seed", "9"}},
  };
  for (const auto& [byName, byNumber] : cases) {
    const auto named = run(byName);
    // The status comes first because two failing runs could have equal output and pass the
    // comparison without proving a thing.
    ASSERT_EQ(named.status, 0) << byName[1] << ": " << named.err;
    EXPECT_EQ(named.out, run(byNumber).out) << byName[1];
  }
}

// One entry is asked for by number, by the start of its name in capitals and by its full name in
// small letters. The run with seed 43 must differ: without it, a program that ignored the seed
// would pass as well.
TEST(Sheet, TheSeedDecidesTheRollAndNamesFindTheSameEntry) {
  const auto byNumber = run({"sheet", "2", "1", "--seed", "42"});
  ASSERT_EQ(byNumber.status, 0) << byNumber.err;
  EXPECT_EQ(run({"sheet", "2", "ALLO", "--seed", "42"}).out, byNumber.out);
  EXPECT_EQ(run({"sheet", "2", "allosaurus", "--seed", "42"}).out, byNumber.out);
  EXPECT_NE(run({"sheet", "2", "1", "--seed", "43"}).out, byNumber.out);
  EXPECT_EQ(run({"sheet", "2", "tyrannosaurus rex", "--seed", "1"}).out,
            run({"sheet", "2", "15", "--seed", "1"}).out);
}

TEST(Sheet, TextIsTheDocContentInUtf8WithLineFeeds) {
  const std::string doc = run({"sheet", "2", "1", "--seed", "42", "--format", "doc"}).out;
  const std::string text = run({"sheet", "2", "1", "--seed", "42"}).out;
  // Equal counts mean that no line feed in the doc format stands without a carriage return before
  // it.
  EXPECT_EQ(countOf(doc, "\r\n"), countOf(doc, "\n"));
  // The text format must have as many lines as the doc format, just with shorter line ends.
  EXPECT_EQ(countOf(text, "\n"), countOf(doc, "\r\n"));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_NE(doc.find("\r\n\xDA\xC4"), std::string::npos);  // a box corner in code page 437
  EXPECT_NE(text.find("\n┌─"), std::string::npos);
  EXPECT_NE(text.find("\nCT,1\nAllosaurus\n"), std::string::npos);
  // The tails differ by one byte: "END,0\n" is 6 bytes long and "END,0\r\n" is 7. Nothing may
  // follow the end mark in either format.
  EXPECT_EQ(text.substr(text.size() - 6), "END,0\n");
  EXPECT_EQ(doc.substr(doc.size() - 7), "END,0\r\n");
}

// The line just before the first part that begins "Melee-" tells the sets apart: M for set 1, and
// A for set 6 as the contrast.
TEST(Sheet, TheFirstSetIsExportedWithModeM) {
  EXPECT_NE(run({"sheet", "1", "1", "--seed", "5"}).out.find("\nM\nMelee-"), std::string::npos);
  EXPECT_NE(run({"sheet", "6", "1", "--seed", "5"}).out.find("\nA\nMelee-"), std::string::npos);
}

// A larger count must only lengthen the output. With one seed, the two animals of the shorter run
// are byte for byte the first two of the longer one, so asking for more never changes the earlier
// ones.
TEST(Encounter, AnimalsFollowOneAnotherInOneStream) {
  const auto three = run({"encounter", "14", "--count", "3", "--seed", "11", "--format", "doc"});
  ASSERT_EQ(three.status, 0) << three.err;
  // The leading line end makes this match END,0 as a whole line, once for each animal.
  EXPECT_EQ(countOf(three.out, "\r\nEND,0\r\n"), 3u);
  EXPECT_EQ(countOf(three.out, "Habitat: Deep Ocean"), 3u);
  const std::string two = run({"encounter", "14", "--count", "2", "--seed", "11", "--format", "doc"}).out;
  EXPECT_EQ(three.out.compare(0, two.size(), two), 0);
  // One animal is the text up to and including the first end mark; the 7 added is the length of
  // "END,0\r\n".
  EXPECT_EQ(run({"encounter", "14", "--seed", "11", "--format", "doc"}).out,
            two.substr(0, two.find("END,0\r\n") + 7));
}

// The code appears twice, in the heading and as the title after CT,1, and keeps the small "a" it
// was typed with.
TEST(Profile, IsTheSheetOfMenuChoiceNine) {
  const auto result = run({"profile", "789a87", "--seed", "3"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("TRAVELLER UPP : 789a87 - "), std::string::npos);
  EXPECT_NE(result.out.find("\nCT,1\nTRAVELLER UPP : 789a87\n"), std::string::npos);
}

TEST(OutputFile, HoldsExactlyWhatStandardOutputWouldGet) {
  ScratchDirectory scratch;
  const std::string file = (scratch.path() / "animals.DOC").string();
  const auto written = run({"encounter", "5", "--count", "2", "--seed", "8", "--format", "doc", "-o", file});
  ASSERT_EQ(written.status, 0) << written.err;
  // With -o the output moves to the file and is not copied to standard output.
  EXPECT_TRUE(written.out.empty());
  EXPECT_EQ(scratch.file("animals.DOC"), run({"encounter", "5", "--count", "2", "--seed", "8", "--format", "doc"}).out);
  // The listing must hold this one name, so a temporary file left behind would fail here.
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"animals.DOC"});
}

TEST(OutputFile, ThatCannotBeWrittenLeavesNothingAndExits73) {
  ScratchDirectory scratch;
  {
    // The guard lives in this inner block, so the checks after the block run once it is gone.
    bestiary::testing::ReadOnlyDirectory readOnly(scratch.path());
    // GTEST_SKIP returns from the whole test, so the checks after the block are passed over as
    // well.
    if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";
    const std::string file = (scratch.path() / "sheet.txt").string();
    const auto result = run({"sheet", "2", "1", "-o", file});
    EXPECT_EQ(result.status, kExitCannotCreate);
    // The system's own words: EACCES for a user, EPERM for root, whom only
    // the immutable flag stops.
    const std::string line = "bestiary: cannot write \"" + file + "\": ";
    EXPECT_TRUE(result.err == line + "Permission denied\n" || result.err == line + "Operation not permitted\n")
        << result.err;
    // Here the program makes up the file name itself, from the creature's name and .DOC, and the
    // message must give that full path.
    const auto exported = run({"export", "2", "1", "--dir", scratch.path().string()});
    EXPECT_EQ(exported.status, kExitCannotCreate);
    const std::string exportLine = "bestiary: cannot write \"" + (scratch.path() / "Allosaurus.DOC").string() + "\": ";
    EXPECT_TRUE(exported.err == exportLine + "Permission denied\n" ||
                exported.err == exportLine + "Operation not permitted\n")
        << exported.err;
  }
  EXPECT_TRUE(scratch.files().empty());
  // A missing parent directory is an error and is not created: "no" must not turn up in the
  // listing afterwards.
  const auto missing = run({"sheet", "2", "1", "-o", (scratch.path() / "no" / "x").string()});
  EXPECT_EQ(missing.status, kExitCannotCreate);
  EXPECT_TRUE(scratch.files().empty());
}

TEST(OutputFile, AMistakeAnywhereLeavesTheOutputFileUntouched) {
  ScratchDirectory scratch;
  const std::string kept = (scratch.path() / "kept.txt").string();
  // The unnamed stream is destroyed at the end of this statement, so the text is in the file
  // before a command runs.
  std::ofstream(kept) << "kept";
  // The mistakes lie in the entry, the format, the count, the code and the set. A command that
  // opened its file before it had checked one of these would empty kept.txt.
  const std::vector<std::vector<std::string>> mistakes = {
      {"sheet", "2", "99", "-o", kept},
      {"sheet", "2", "1", "--format", "xml", "-o", kept},
      {"encounter", "5", "--count", "x", "-o", kept},
      {"profile", "77", "-o", kept},
      {"list", "9", "-o", kept},
  };
  for (const auto& arguments : mistakes) {
    EXPECT_EQ(run(arguments).status, kExitUsage) << arguments[1];
    EXPECT_EQ(scratch.file("kept.txt"), "kept") << arguments[1];
  }
  // The entry is the first mistake, not the directory that does not exist.
  EXPECT_EQ(run({"sheet", "2", "99", "-o", (scratch.path() / "no" / "x").string()}).status, kExitUsage);
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"kept.txt"});
}

TEST(OutputFile, DashIsStandardOutputAndAnyOtherNameAnOrdinaryPath) {
  ScratchDirectory scratch;
  const auto dashed = run({"sheet", "2", "1", "--seed", "4", "-o", "-"});
  EXPECT_EQ(dashed.status, 0);
  EXPECT_EQ(dashed.out, run({"sheet", "2", "1", "--seed", "4"}).out);
  for (const std::string name : {"scrn:", "SCRN:x", "Scrn:/"}) {
    // Later rounds find the directory already there, which create_directories accepts.
    std::filesystem::create_directories(scratch.path() / "sub");
    const auto result = run({"habitats", "-o", (scratch.path() / "sub" / name).string()});
    if (name == "Scrn:/") {
      // Ends in "/": a directory's name, and no such directory exists.
      EXPECT_EQ(result.status, kExitCannotCreate) << name;
      continue;
    }
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_TRUE(result.out.empty()) << name;
    EXPECT_EQ(scratch.file("sub/" + name), run({"habitats"}).out) << name;
  }
  const auto directory = run({"sets", "-o", scratch.path().string()});
  EXPECT_EQ(directory.status, kExitCannotCreate);
  EXPECT_EQ(directory.err, "bestiary: cannot write \"" + scratch.path().string() + "\": is a directory\n");
}

// The failures are really thrown and caught as std::exception, so reportFailure must tell their
// kinds apart by the object's own type. The last case has a line feed in its message, which has to
// come out as a backslash and n to keep the report on one line.
TEST(Failures, EachKindHasOneStatusAndOneLine) {
  const struct {
    std::function<void()> raise;
    int status;
    const char* line;
  } cases[] = {
      {[] { throw UsageError("no set \"9\""); }, kExitUsage, "bestiary: no set \"9\"\n"},
      {[] { throw OutputError("cannot write \"f\": No space left on device"); }, kExitCannotCreate,
       "bestiary: cannot write \"f\": No space left on device\n"},
      {[] { throw Fault(fault::kOverflow); }, kExitInternal, "bestiary: internal fault 6: Overflow\n"},
      {[] { throw Fault(fault::kSubscriptOutOfRange); }, kExitInternal,
       "bestiary: internal fault 9: Subscript out of range\n"},
      {[] { throw std::bad_alloc(); }, kExitInternal, "bestiary: internal fault: out of memory\n"},
      {[] { throw std::logic_error("line\nbreak"); }, kExitInternal, "bestiary: internal fault: line\\nbreak\n"},
  };
  for (const auto& each : cases) {
    std::ostringstream err;
    try {
      each.raise();
    } catch (const std::exception& failure) {
      EXPECT_EQ(reportFailure(failure, err), each.status) << each.line;
    }
    // This also catches a case that threw nothing, since err would then be empty.
    EXPECT_EQ(err.str(), each.line);
  }
}

// The files are listed in the order asked for, so entry 10, found by "tara", comes before entry 1.
TEST(Export, WritesOneFileASheetPrintsTheNamesAndMatchesSheet) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path().string();
  const auto some = run({"export", "5", "tara", "1", "--seed", "42", "--dir", dir});
  ASSERT_EQ(some.status, 0) << some.err;
  const std::string first = "Dragon, Hatchling.DOC";
  EXPECT_EQ(some.out, dir + "/Tarasque.DOC\n" + dir + "/" + first + "\n");
  EXPECT_EQ(scratch.file("Tarasque.DOC"), run({"sheet", "5", "10", "--seed", "42", "--format", "doc"}).out);
  // The second file equals a sheet rolled alone with the same seed: each file starts from the seed
  // afresh and does not depend on those written before it.
  EXPECT_EQ(scratch.file(first), run({"sheet", "5", "1", "--seed", "42", "--format", "doc"}).out);

  ScratchDirectory twice;
  // All three words mean entry 1, which is written and listed once.
  const auto once = run({"export", "2", "allo", "1", "Allosaurus", "--dir", twice.path().string()});
  EXPECT_EQ(once.out, twice.path().string() + "/Allosaurus.DOC\n");
  EXPECT_EQ(twice.files(), std::vector<std::string>{"Allosaurus.DOC"});

  ScratchDirectory all;
  // With no entry named the whole set is exported, the same 17 that "list 2" prints, and the text
  // format changes the ending to .txt.
  const auto everything = run({"export", "2", "--dir", all.path().string(), "--format", "text"});
  ASSERT_EQ(everything.status, 0) << everything.err;
  EXPECT_EQ(all.files().size(), 17u);
  EXPECT_EQ(linesOf(everything.out).size(), 17u);
  EXPECT_FALSE(all.file("Allosaurus.txt").empty());
}

TEST(Export, AFileThatFailsIsReportedAfterTheFilesBeforeItAreWrittenAndListed) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path().string();
  // A directory standing at the second file's name refuses it.
  std::filesystem::create_directories(scratch.path() / "Dragon, Hatchling.DOC" / "inside");
  const auto result = run({"export", "5", "tara", "1", "2", "--seed", "42", "--dir", dir});
  EXPECT_EQ(result.status, kExitCannotCreate);
  EXPECT_EQ(result.out, dir + "/Tarasque.DOC\n");
  EXPECT_EQ(result.err, "bestiary: cannot write \"" + dir + "/Dragon, Hatchling.DOC\": is a directory\n");
  EXPECT_EQ(scratch.file("Tarasque.DOC"), run({"sheet", "5", "10", "--seed", "42", "--format", "doc"}).out);
  // Entry 2 was asked for after the one that fails and is not here: the export stops at the first
  // failure and keeps what it has already written.
  EXPECT_EQ(scratch.files(), (std::vector<std::string>{"Dragon, Hatchling.DOC", "Tarasque.DOC"}));
}

}  // namespace
}  // namespace bestiary::cli
