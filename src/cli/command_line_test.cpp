/*
 * Exercises the command line at two levels: parseCommandLine for the fields an accepted line
 * fills, and run for exit status, output and error text. Parsed values are mostly compared as
 * strings, because the parser turns only the seed and the port into numbers and carries counts,
 * formats and entries as typed. Mistakes are gathered in one table, whose rows cover refusals by
 * the parser as well as by commands that run after a successful parse. The last test changes the
 * working directory, since it creates files by relative name.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/test_run.h"
#include "cli/usage_error.h"

namespace bestiary::cli {
namespace {

using testing::run;

TEST(CommandLine, ReadsEachCommandWithItsArgumentsAndOptions) {
  const Invocation sheet = parseCommandLine({"sheet", "2", "allo", "--seed", "42", "--format", "doc", "-o", "a"});
  EXPECT_EQ(sheet.command, Command::sheet);
  EXPECT_EQ(sheet.set, "2");
  EXPECT_EQ(sheet.entry, "allo");
  EXPECT_EQ(sheet.seed, StartSeed(42));
  EXPECT_EQ(sheet.format, "doc");
  EXPECT_EQ(sheet.outputFile, "a");

  // --count consumes the 3, so the 5 is the first positional word and becomes the habitat.
  const Invocation encounter = parseCommandLine({"encounter", "--count", "3", "5"});
  EXPECT_EQ(encounter.command, Command::encounter);
  EXPECT_EQ(encounter.habitat, "5");
  EXPECT_EQ(encounter.count, "3");
  // No format was given, so the parser fills one in after all words are read: doc for export, text
  // for the rest.
  EXPECT_EQ(encounter.format, "text");
  EXPECT_FALSE(encounter.seed);

  // The last positional of export repeats: wolf and 7 are the second and third positional words,
  // and both land in the ENTRY slot, in the order typed.
  const Invocation exports = parseCommandLine({"export", "3", "wolf", "7", "--dir", "out"});
  EXPECT_EQ(exports.command, Command::exportFiles);
  EXPECT_EQ(exports.entries, (std::vector<std::string>{"wolf", "7"}));
  EXPECT_EQ(exports.directory, "out");

  // The seed is accepted before a command is known, unlike the options that belong to one command.
  EXPECT_EQ(parseCommandLine({"--seed", "9", "profile", "777777"}).seed, StartSeed(9));
  EXPECT_EQ(parseCommandLine({"list", "4"}).set, "4");
}

TEST(CommandLine, DoubleDashEndsTheOptionsAndEveryFormOfAValueIsRead) {
  // Behind the double dash, --dir is an entry like -x, so the directory keeps its default.
  const Invocation after = parseCommandLine({"export", "2", "--seed=7", "--", "-x", "--dir"});
  EXPECT_EQ(after.entries, (std::vector<std::string>{"-x", "--dir"}));
  EXPECT_EQ(after.directory, ".");
  EXPECT_EQ(after.seed, StartSeed(7));
  // A leading double dash ends only the options; the next word is still read as the command.
  EXPECT_EQ(parseCommandLine({"--", "profile", "777777"}).profileCode, "777777");
  EXPECT_EQ(parseCommandLine({"sheet", "2", "--", "1"}).entry, "1");
  // Only -o takes a value glued on without an equals sign: everything after its first two
  // characters is the file name.
  EXPECT_EQ(parseCommandLine({"sheet", "2", "1", "-oout.txt"}).outputFile, "out.txt");
  EXPECT_EQ(parseCommandLine({"sheet", "2", "1", "-o", "-"}).outputFile, "-");
  EXPECT_EQ(parseCommandLine({"sheet", "2", "1", "--format=doc"}).format, "doc");
  // The search for help stops at the double dash, so this word reaches the positional arguments.
  EXPECT_EQ(parseCommandLine({"sheet", "2", "--", "--help"}).entry, "--help");
}

TEST(CommandLine, OnlyASeedStartsTheInteractiveProgramWithIt) {
  // 65535 and 0 are the two ends of the accepted seed range. Without a command word nothing
  // assigns the command, so it keeps its initial value, interactive.
  const Invocation invocation = parseCommandLine({"--seed", "65535"});
  EXPECT_EQ(invocation.command, Command::interactive);
  EXPECT_EQ(invocation.seed, StartSeed(65535));
  EXPECT_EQ(parseCommandLine({"--seed=0"}).seed, StartSeed(0));
}

TEST(CommandLine, HelpAndVersionExitZero) {
  for (const char* flag : {"--help", "-h"}) {
    const auto result = run({flag});
    EXPECT_EQ(result.status, 0) << flag;
    EXPECT_TRUE(result.err.empty());
    for (const char* part : {"Usage: bestiary", "encounter HABITAT", "--seed N", "-o FILE", "bestiary export 5"}) {
      EXPECT_NE(result.out.find(part), std::string::npos) << flag << " lacks " << part;
    }
  }
  // Help is looked for before any word is interpreted, so the missing SET and ENTRY are not
  // reported.
  EXPECT_EQ(run({"sheet", "--help"}).status, 0);
  const auto version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  // BESTIARY_VERSION has to be a string literal macro, because it is joined here with the literals
  // beside it.
  EXPECT_EQ(version.out, "bestiary " BESTIARY_VERSION "\n");
}

// A mistaken command line and how its error line must begin, without the program name. A message
// that ends in a newline fixes the whole line; the others may stop early.
struct ErrorCase {
  std::vector<std::string> arguments;
  const char* message;
};

// The stage that finds a mistake decides which one is reported when a line holds several. Words
// are read left to right first, then combinations and the seed and port numbers are checked, and
// only then does the command look at its own arguments. So sheet 2 99 --format xml must complain
// of entry 99 and not of the format.
TEST(CommandLine, EveryMistakeIsOneLineAndStatus64) {
  // --seed -h is a bad seed and no request for help, because the search for help skips the word
  // after an option that takes a value. An attached empty value, as in --format=, is refused just
  // like an empty next word. The row with a newline and a control byte expects them escaped, which
  // the one-line check below relies on.
  const ErrorCase cases[] = {
      {{"frob"}, "unknown command \"frob\"; commands: sets, list, habitats, sheet, encounter, profile, export, catalogue"},
      {{"--frob"}, "unknown option \"--frob\"; options: -h, --help, --version, --seed, --sets"},
      {{"sheet", "2", "1", "--count", "3"}, "unknown option \"--count\" for sheet; its options: -h, --seed, --rerolls, --group, --format, --markdown-style, --paper, --layout, --no-legend, -o"},
      {{"sets", "1"}, "unexpected argument \"1\" for sets; usage: bestiary sets [-o FILE]"},
      {{"sheet", "2"}, "sheet needs SET and ENTRY; usage: bestiary sheet SET ENTRY"},
      {{"encounter"}, "encounter needs HABITAT"},
      {{"--seed", "65536"}, "seed \"65536\" is out of range; a seed is a whole number 0-65535"},
      {{"sheet", "2", "1", "--seed", "-1"}, "seed \"-1\" is out of range"},
      {{"--seed", "abc", "sheet", "2", "1"}, "seed \"abc\" is not a whole number"},
      {{"--seed", "1", "sheet", "2", "1", "--seed", "1"}, "--seed is given twice; give it once (one seed for the whole run)"},
      {{"sheet", "2", "1", "--seed=1", "--seed", "2"}, "--seed is given twice"},
      {{"sheet", "2", "1", "--format", "doc", "--format=text"}, "--format is given twice; give it once"},
      {{"sheet", "2", "1", "-o", "a", "-ob"}, "-o is given twice"},
      {{"sheet", "2", "1", "--seed"}, "--seed needs a value: --seed N"},
      {{"sheet", "2", "1", "-o"}, "-o needs a value: -o FILE"},
      {{"sheet", "2", "1", "-o", ""}, "-o is given an empty value: -o FILE"},
      {{"sheet", "2", "1", "--format="}, "--format is given an empty value: --format F"},
      {{"export", "2", "--dir", ""}, "--dir is given an empty value: --dir DIR"},
      {{"sheet", "2", "1", "--", "--seed"}, "unexpected argument \"--seed\" for sheet"},
      {{"encounter", "5", "--count", "many"}, "count \"many\" is not a whole number; a count is 1-1000000"},
      {{"list", "7"},
       "no set \"7\"; sets are 1-6, or a title: Perry Rhodan, Dinosaurs, Earth Animals, Prehistoric Animals, Mythical Animals, Space 1889 (set 7, the animal "
       "encounters: see habitats and encounter)\n"},
      {{"list", "traveller"}, "no set \"traveller\"; sets are 1-6, or a title: Perry Rhodan, Dinosaurs, Earth Animals, Prehistoric Animals, Mythical Animals, Space 1889 (set 7,"},
      {{"sheet", "dinosuars", "1"}, "no set \"dinosuars\"; did you mean 2 Dinosaurs? sets are 1-6, or a title: Perry Rhodan, Dinosaurs, Earth Animals, Prehistoric Animals, Mythical Animals, Space 1889\n"},
      {{"list", "animals"}, "\"animals\" is ambiguous; it could be 3 Earth Animals, 4 Prehistoric Animals, 5 Mythical Animals\n"},
      {{"list", "1889"}, "no set \"1889\"; sets are 1-6, or a title:"},
      {{"encounter", "polar"}, "\"polar\" is ambiguous; it could be 3 Polar Forest, Taiga; 6 Polar Plains, Tundra\n"},
      {{"encounter", "savana"},
       "no habitat \"savana\"; did you mean 5 Grassland, Savanna? habitats are 1-15, or a name: 1 Tropical Forest, "
       "Jungle; 2 Temperate Forest, Woodland; 3 Polar Forest, Taiga;"},
      {{"sheet", "2", "tyranosaur"}, "no creature \"tyranosaur\" in set 2; did you mean Tyrannosaurus Rex? choose 1-17"},
      {{"sheet", "3", "xyzzy"}, "no creature \"xyzzy\" in set 3; choose 1-46 or a name:"},
      {{"completion", "tcsh"}, "unknown shell \"tcsh\"; shells: bash, zsh, fish\n"},
      {{"completion"}, "completion needs SHELL; usage: bestiary completion SHELL [-o FILE]\n"},
      {{"sheet", "2", "a\nb\x01"}, "no creature \"a\\nb\\x01\" in set 2"},
      {{"sheet", "2", "99", "--format", "xml"}, "no entry 99 in set 2"},
      {{"sheet", "2", "1", "--seed", "4x"}, "seed \"4x\" is not a whole number; a seed is a whole number 0-65535"},
      {{"sheet", "0", "1"}, "no set \"0\"; sets are 1-6"},
      {{"sheet", "2", "18"}, "no entry 18 in set 2; entries are 1-17"},
      {{"sheet", "2", "0"}, "no entry 0 in set 2; entries are 1-17"},
      {{"sheet", "2", "t"}, "\"t\" is ambiguous in set 2; it begins Triceratops, Tylosaurus, Tyrannosaurus Rex"},
      {{"sheet", "2", "wolf"}, "no creature \"wolf\" in set 2; choose 1-17 or a name: Allosaurus, Ankylosaurus,"},
      {{"export", "2", "allo", "nothing"}, "no creature \"nothing\" in set 2"},
      {{"encounter", "16"}, "no habitat \"16\"; habitats are 1-15"},
      {{"encounter", "2.5"}, "no habitat \"2.5\"; habitats are 1-15"},
      {{"encounter", "5", "--count", "0"}, "count \"0\" is out of range; a count is 1-1000000"},
      {{"profile", "77777"}, "invalid profile code \"77777\"; a code is six characters 0-9 or A-F"},
      {{"profile", "77777G"}, "invalid profile code \"77777G\""},
      {{"sheet", "2", "1", "--format", "xml"}, "unknown format \"xml\"; formats: text, doc, json, markdown, html\n"},
      {{"export", "2", "--format", "JSON"}, "unknown format \"JSON\"; formats: text, doc, json, markdown, html\n"},
      {{"encounter", "5", "--table", "--count", "3"},
       "--table and --count do not go together: a table always has eleven rows\n"},
      {{"encounter", "5", "--table", "--format", "doc"},
       "format \"doc\" has no encounter table; table formats: text, json, markdown, html\n"},
      {{"encounter", "16", "--table"}, "no habitat \"16\"; habitats are 1-15, or a name: 1 Tropical Forest, Jungle;"},
      {{"sheet", "2", "1", "--table"}, "unknown option \"--table\" for sheet"},
      {{"sheet", "2", "1", "--rerolls", "x"}, "rerolls \"x\" is not a whole number; rerolls are 0-1000000\n"},
      {{"sheet", "3", "5", "--rerolls", "1"},
       "entry 5 of set 3 cannot be rerolled once: its strength leaves no range to roll in\n"},
      {{"profile", "777777", "--rerolls", "2"}, "profile 777777 cannot be rerolled 2 times"},
      {{"encounter", "5", "--rerolls", "1"}, "--rerolls needs --animal: only one animal's sheet is rolled again\n"},
      {{"encounter", "5", "--animal", "2", "--count", "3"}, "--animal and --count do not go together\n"},
      {{"encounter", "5", "--animal", "0"}, "animal \"0\" is out of range; an animal is 1-1000000\n"},
      {{"serve", "--port", "70000"}, "port \"70000\" is out of range; a port is a whole number 1-65535\n"},
      {{"serve", "--port", "65536"}, "port \"65536\" is out of range; a port is a whole number 1-65535\n"},
      {{"serve", "--port", "0"}, "port \"0\" is out of range; a port is a whole number 1-65535\n"},
      {{"serve", "--port", "-1"}, "port \"-1\" is out of range; a port is a whole number 1-65535\n"},
      {{"serve", "--port=abc"}, "port \"abc\" is not a whole number; a port is a whole number 1-65535\n"},
      {{"--seed", "1", "serve", "--port", ""}, "--port is given an empty value: --port N\n"},
      {{"sheet", "2", "1", "--seed", "-h"}, "seed \"-h\" is not a whole number"},
      {{"sheet", "2", "1", "--format", "--help"}, "unknown format \"--help\""},
      {{"serve", "--bind"}, "--bind needs a value: --bind ADDR\n"},
      {{"serve", "1"}, "unexpected argument \"1\" for serve"},
      {{"sheet", "2", "1", "--no-legend"}, "--no-legend is for --format html"},
      {{"encounter", "5", "--count", "2", "--booklet", "--format", "markdown", "--no-legend"},
       "--no-legend is for --format html"},
      {{"encounter", "5", "--table", "--format", "html", "--no-legend"}, "--no-legend is for sheets"},
      {{"profile", "777777", "--format", "html", "--no-legend=1"}, "--no-legend takes no value\n"},
      {{"sets", "--no-legend"}, "unknown option \"--no-legend\" for sets"},
  };
  for (const ErrorCase& error : cases) {
    const auto result = run(error.arguments);
    EXPECT_EQ(result.status, kExitUsage) << error.message;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(result.err.rfind(std::string("bestiary: ") + error.message, 0), 0u) << result.err;
    // The first newline must also be the last character. An empty err would pass, since size() - 1
    // wraps to npos, but the prefix test above catches that case.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(result.out.empty()) << error.message;
    // runCommandLine sets these flags only once parsing has succeeded, so a refused line must not
    // start the server or the interactive program.
    EXPECT_FALSE(result.serve || result.interactive) << error.message;
  }
}

TEST(CommandLine, AServePortIsReadWhenGiven) {
  // 65535 and 1 are the ends of the port range, one given as the next word and one attached.
  EXPECT_EQ(parseCommandLine({"serve", "--port", "65535"}).port, 65535);
  EXPECT_EQ(parseCommandLine({"serve", "--port=1"}).port, 1);
  // An omitted port stays empty instead of becoming a number, which leaves the choice to whoever
  // starts the server.
  EXPECT_FALSE(parseCommandLine({"serve"}).port);
  // This returns at once: runCommandLine only passes on the request to serve and does not listen
  // itself.
  const auto outcome = run({"serve", "--port", "8123"});
  EXPECT_TRUE(outcome.serve);
  EXPECT_EQ(outcome.status, 0);
}

// Runs with the working directory in a scratch directory, as a user would
// name a file there.
class InScratchDirectory {
 public:
  // The working directory belongs to the whole process, so relative names resolve in the scratch
  // directory for as long as this object lives.
  InScratchDirectory() : before_(std::filesystem::current_path()) { std::filesystem::current_path(scratch_.path()); }
  // The body runs before the members are destroyed, so the scratch directory is no longer the
  // working directory when its own destructor runs.
  ~InScratchDirectory() { std::filesystem::current_path(before_); }
  const testing::ScratchDirectory& scratch() const { return scratch_; }

 private:
  testing::ScratchDirectory scratch_;
  // An absolute path, so it still leads back after the working directory has changed.
  std::filesystem::path before_;
};

TEST(CommandLine, AnOptionsValueIsItsValueEvenWhenItLooksLikeHelp) {
  const InScratchDirectory here;
  // The same seed gives the same sheet, so this output is what each file below must contain.
  const std::string sheet = run({"sheet", "2", "1", "--seed", "4"}).out;
  for (const char* name : {"-h", "--help", "--"}) {
    // The word after -o is taken unread, so even the double dash names a file here and does not
    // end the options.
    const auto result = run({"sheet", "2", "1", "--seed", "4", "-o", name});
    EXPECT_EQ(result.status, 0) << name << ": " << result.err;
    EXPECT_TRUE(result.out.empty()) << name;
    EXPECT_EQ(here.scratch().file(name), sheet) << name;
  }
  // Nothing but the three named files may be left behind.
  EXPECT_EQ(here.scratch().files(), (std::vector<std::string>{"--", "--help", "-h"}));
  // Help is still asked for by -h among the options, and after a value.
  EXPECT_EQ(parseCommandLine({"sheet", "2", "1", "-o", "x", "-h"}).command, Command::help);
  // --table is no option of sheet, yet help wins, because it is searched for before options are
  // matched to the command.
  EXPECT_EQ(parseCommandLine({"sheet", "--table", "-h"}).command, Command::help);
  // As the value of -o the double dash ends nothing, so the -h behind it still counts as an
  // option.
  EXPECT_EQ(parseCommandLine({"sheet", "-o", "--", "-h"}).command, Command::help);
  // Standing on its own the double dash does end the options, and the same -h becomes the entry.
  EXPECT_EQ(parseCommandLine({"sheet", "2", "--", "-h"}).entry, "-h");
}

}  // namespace
}  // namespace bestiary::cli
