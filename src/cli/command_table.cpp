/*
 * Holds the commands of the program as one table of data and builds the help's command list from
 * it. Each row gives a command's identifier, its word, its usage line, the arguments and options
 * it takes and its summary lines. The help text reads the word, the positional arguments and the
 * summary of each row in table order, so a new row shows up in the help without further code. The
 * usage line is separate text and has to be kept in step with the row's arguments and options by
 * hand.
 */
#include "cli/command_table.h"

namespace bestiary::cli {

const std::vector<CommandInfo>& commandTable() {
  // Built on the first call and kept until the program ends, so callers may hold the reference and
  // pointers to its rows.
  static const std::vector<CommandInfo> commands = {
      {Command::sets, "sets", "bestiary sets [-o FILE]", {}, {"-o"}, false,
       {"the seven sets: number, title, number of creatures"}},
      {Command::list, "list", "bestiary list SET [-o FILE]", {"SET"}, {"-o"}, false,
       {"the creatures of a set: number and name"}},
      {Command::habitats, "habitats", "bestiary habitats [-o FILE]", {}, {"-o"}, false,
       {"the fifteen habitats of the animal encounters"}},
      {Command::sheet, "sheet",
       "bestiary sheet SET ENTRY [--rerolls N | --group N] [--seed N] [--format F] [--markdown-style S] [--paper P] "
       "[--layout L] [--no-legend] [-o FILE]",
       {"SET", "ENTRY"},
       {"--rerolls", "--group", "--format", "--markdown-style", "--paper", "--layout", "--no-legend", "-o"}, false,
       {"the sheet of one creature; ENTRY is its number or", "name (any case; a unique beginning is enough);",
        "--rerolls N: after N presses of SPACE;", "--group N: N individuals (1-50), each after one",
        "more press"}},
      {Command::encounter, "encounter",
       "bestiary encounter HABITAT [--count N [--booklet] | --animal N [--rerolls N | --group [N]] | --table] [--seed N] "
       "[--format F] [--markdown-style S] [--paper P] [--layout L] [--no-legend] [-o FILE]",
       {"HABITAT"},
       {"--count", "--animal", "--rerolls", "--group", "--table", "--booklet", "--format", "--markdown-style", "--paper",
        "--layout", "--no-legend", "-o"},
       false,
       {"animals of a habitat, as the generator shows", "them; with --table, the habitat's 2D6 table;",
        "--animal N: the Nth animal's sheet alone;", "--group: its number met, or N, individuals"}},
      {Command::profile, "profile",
       "bestiary profile CODE [--rerolls N | --group N] [--seed N] [--format F] [--markdown-style S] [--paper P] "
       "[--layout L] [--no-legend] [-o FILE]",
       {"CODE"}, {"--rerolls", "--group", "--format", "--markdown-style", "--paper", "--layout", "--no-legend", "-o"},
       false,
       {"the sheet of a character profile (six characters", "0-9 or A-F: strength, dexterity, endurance,",
        "intelligence, education, social standing)"}},
      {Command::exportFiles, "export",
       "bestiary export SET [ENTRY...] [--seed N] [--format F] [--markdown-style S] [--paper P] [--booklet] "
       "[--layout L] [--no-legend] [--dir DIR]",
       {"SET", "ENTRY"}, {"--dir", "--format", "--markdown-style", "--paper", "--booklet", "--layout", "--no-legend"},
       true,
       {"writes NAME.DOC for each entry (every creature of", "the set when none is named) and prints the names;",
        "--format json gives NAME.json, markdown NAME.md,", "html NAME.html, text NAME.txt; markdown notes",
        "add an index note, N-TITLE.md"}},
      {Command::catalogue, "catalogue", "bestiary catalogue SET [--scale S] [-o FILE]", {"SET"}, {"--scale", "-o"},
       false,
       {"a built-in set as a set file (CSV), to start", "a set of one's own from; --scale sheet gives the",
        "values as the sheet shows them"}},
      {Command::serve, "serve", "bestiary serve [--port N] [--bind ADDR] [--seed N] [--sets PATH]", {},
       {"--port", "--bind", "--sets"}, false,
       {"the sets, sheets and encounters as web pages on", "this computer, until Ctrl-C; by default at",
        "http://127.0.0.1:8080/ (the next free port if", "that one is taken)"}},
      {Command::completion, "completion", "bestiary completion SHELL [-o FILE]", {"SHELL"}, {"-o"}, false,
       {"the completion script for SHELL: bash, zsh or", "fish (installed with the program)"}},
  };
  return commands;
}

std::string commandHelp() {
  // Column where summaries start. The longest heading now is "  export SET [ENTRY...]", 23
  // characters, which leaves five blanks before its summary.
  constexpr std::size_t kSummaryColumn = 28;
  std::string help;
  for (const CommandInfo& info : commandTable()) {
    std::string line = std::string("  ") + info.name;
    for (const char* positional : info.positionals) {
      // Compares the pointers, not the text: both come from the same list, so the last element
      // matches itself. back() is reached only inside the loop, so an empty list is no problem.
      const bool many = info.lastTakesMany && positional == info.positionals.back();
      line += many ? std::string(" [") + positional + "...]" : std::string(" ") + positional;
    }
    for (const char* summary : info.summary) {
      // Pads the heading to the summary column, but would also cut a heading longer than 28
      // characters. After the clear below, the same call makes 28 blanks, which indents the
      // further summary lines. A row without summary lines would not appear in the help at all,
      // since its heading is added only here.
      line.resize(kSummaryColumn, ' ');
      help += line + summary + "\n";
      line.clear();
    }
  }
  return help;
}

}  // namespace bestiary::cli
