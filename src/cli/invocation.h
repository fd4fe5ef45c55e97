#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/output_format.h"
#include "sources/random.h"

namespace bestiary::cli {

// What the commands take from the process's environment, read once by the
// program's entry point; the defaults are those of an empty environment.
struct CommandLineEnvironment {
  // Where the user keeps sets without naming them.
  std::optional<std::filesystem::path> setDirectory;
  // $TMPDIR, where a file rewritten in place is staged; empty when unset.
  std::filesystem::path stagingDirectory;
  // The locale's paper (LC_ALL, LC_PAPER, LANG), for a command without --paper.
  Paper localePaper = Paper::a4;
};

enum class Command { interactive, help, version, sets, list, habitats, sheet, encounter, profile, exportFiles, catalogue, serve,
                     completion };

// A parsed command line. The positional values are kept as typed; each
// command checks its own against the catalogue.
struct Invocation {
  Command command = Command::interactive;
  StartSeed seed;
  std::string set;
  std::string entry;
  std::vector<std::string> entries;
  std::string habitat;
  std::string count = "1";
  std::string rerolls = "0";  // sheet, profile, encounter --animal: presses of SPACE
  std::string animal;  // encounter: only the animal at this place
  std::optional<int> port;  // serve: none for the first free one from 8080
  std::string bind = "127.0.0.1";  // serve: the address to listen on
  // sheet, profile, encounter --animal: a group of individuals; empty when
  // --group comes without a size (an animal's number met).
  std::optional<std::string> group;
  bool table = false;  // encounter: the habitat's 2D6 table instead of sheets
  bool booklet = false;  // export, encounter: one document with a title page and contents
  bool noLegend = false;  // sheet, profile, encounter, export: HTML sheets without their legend
  std::string profileCode;
  std::string shell;  // completion: bash, zsh or fish
  std::string format;  // text by default; doc for export, the files of key P
  std::string paper;   // "a4" or "letter"; empty: the locale's
  std::string markdownStyle;  // "sheet" or "notes"; empty: sheet
  std::string layout;  // html booklets and groups: "sheets" or "cards"; empty: sheets
  std::string scale = "catalogue";  // catalogue: the scale of the set file it writes
  std::string outputFile;  // empty: standard output
  std::string directory = ".";
  std::vector<std::string> setPaths;  // --sets, in the order given
  // Not from the arguments.
  CommandLineEnvironment environment;
};

}  // namespace bestiary::cli
