#include "cli/help_text.h"

#include <string>

#include "cli/command_table.h"

#ifndef BESTIARY_VERSION
#error "BESTIARY_VERSION must name the project version"
#endif

namespace bestiary::cli {

namespace {

// What the program is started with, and what a command does; the commands follow.
constexpr std::string_view kUsage = R"(Usage: bestiary [--seed N] [--sets PATH]...
       bestiary COMMAND [ARGUMENTS] [OPTIONS]

Without a command, the interactive creature generator starts (it needs a
terminal of at least 80x25). A command writes to standard output, or to FILE
with -o, and never needs a terminal.

Commands:
)";

// How sets, habitats and creatures are named, built-in and the user's.
constexpr std::string_view kNames = R"(
Names: SET is a set's number (1-6, user sets from 10) or its name, HABITAT
a habitat's number (1-15) or its name, ENTRY a creature's number or name. A
name is any case, and the beginning of the title or of one word of it is
enough when no other shares it: dinosaurs, dino, savanna, tundra, "polar pl".
A name that fits none gets the nearest names suggested.

User sets: --sets PATH (a CSV set file, or a directory of them; repeatable)
and $XDG_DATA_HOME/bestiary/sets add sets numbered from 10, which SET takes by
number or title; see man bestiary and docs/creature-sets.md.
)";

// Every option, with the commands that take it.
constexpr std::string_view kOptions = R"(
Options:
  --seed N      dice from seed N (0-65535) at every start instead of the clock;
                the same seed and the same keys give the same creatures
  --format F    text  the export's content as UTF-8 (the default; export: doc)
                doc   the exact bytes of key P: code page 437, CR LF
                json  one object per creature, an array for several; it
                      records the seed, which rolls the same creatures again
                markdown  headings and tables for notes
  --markdown-style S
                sheet  the markdown above (the default)
                notes  a note for a notes app: YAML front matter with the
                       numbers (name, set, entry, seed, attributes, armour,
                       move, weight_kg, reach, wounds), then a stat block;
                       sheet, profile, encounter --animal, and export, which
                       adds an index note with a [[wiki link]] to each note
                html  a self-contained page, one printed page per creature
  --count N     how many animals encounter shows (default 1)
  --animal N    encounter: the Nth animal's sheet alone, as key P writes it
  --rerolls N   sheet, profile, encounter --animal: the sheet after N presses
                of SPACE
  --port N      serve: the port (default 8080, or the next free one)
  --bind ADDR   serve: the address to listen on (default 127.0.0.1, this
                computer only; any other is readable from other machines)
  --table       encounter: eleven rows for the 2D6 rolls 2-12, the first
                eleven animals in order (formats text, json, markdown, html)
  --booklet     export, encounter: one html or markdown document of the whole
                set or encounter: title page, contents, a page per creature
  --paper P     a4 or letter, the page of an html sheet (default: the locale's)
  --layout L    html booklets and groups: sheets, a play sheet a page (the
                default), or cards, each creature a compact card, four to a
                page with lines to cut along
  --no-legend   sheet, profile, encounter, export: html sheets and groups
                without the legend that explains their terms
  --scale S     catalogue: catalogue (the default), the built-in catalogue's
                numbers, or sheet, the values as the sheet shows them
  -o FILE       write to FILE instead of standard output (- for standard
                output; /dev/stdout and /dev/stderr are the streams
                themselves); links are followed, FIFOs and devices written to
  --            ends the options: what follows are arguments
  --dir DIR     where export writes its files (default: the current directory)
  -h, --help    this text
  --version     the version
)";

// A command line for each kind of use.
constexpr std::string_view kExamples = R"(
Examples:
  bestiary --seed 42                       interactive, repeatable dice
  bestiary sets
  bestiary list 2
  bestiary habitats
  bestiary sheet 2 allo --seed 42
  bestiary sheet dinosaurs allo --seed 42  the same sheet, the set by name
  bestiary encounter savanna --count 3 --seed 7 -o savanna.txt
  bestiary profile 789A87 --format doc > hero.DOC
  bestiary export 5 --seed 42 --dir sheets
  bestiary sheet 5 tarasque --seed 42 --format json
  bestiary encounter 5 --table --seed 42 --format markdown > savanna.md
  bestiary export 2 --format html --dir print
  bestiary export 2 --format markdown --markdown-style notes --dir vault
  bestiary export 3 --booklet --format html --layout cards
  bestiary sheet 2 1 --rerolls 3 --seed 42 --format doc > allo.DOC
  bestiary serve --seed 42                 web pages at http://127.0.0.1:8080/
  source <(bestiary completion bash)       complete in this bash session
)";

// What the exit statuses mean.
constexpr std::string_view kExitStatus = R"(
Exit status: 0 done, 64 a wrong command line, 65 a bad set file (one line
per problem: FILE:LINE:COLUMN: what is wrong; the valid range), 66 a set file
that cannot be read, 69 serve found no port to listen on, 70 an internal
fault, 73 output that cannot be written, 128+N ended by signal N.
)";

}  // namespace

// Returns a view of a string that lives until the program ends, so a caller may keep the view
// without copying. The text is put together on the first call and later calls return the same
// characters. commandHelp() therefore runs once, when help is first asked for, and not while
// static objects of other sources are still being initialised, unless one of those asks for help
// itself.
std::string_view helpText() {
  // The order matters: kUsage ends with the line "Commands:", so the command list has to come
  // straight after it. Each later section opens with a newline right after its R"( and that gives
  // the blank line between sections, provided the text before it ends with a newline; kUsage has
  // no such newline, so the help starts at its first word. The sections are turned into
  // std::string because + does not join a string_view to a string.
  static const std::string text = std::string(kUsage) + commandHelp() + std::string(kNames) + std::string(kOptions) +
                                  std::string(kExamples) + std::string(kExitStatus);
  // The string converts to a view without a copy. Were it not static, the view would point into a
  // string destroyed on return.
  return text;
}

// The compiler joins the three adjacent literals into one, so BESTIARY_VERSION has to be defined
// as a quoted string; a bare number would not compile. With "1.2" the result is "bestiary 1.2" and
// a newline. A literal lasts as long as the program, so the view needs no static string behind it
// as helpText does.
std::string_view versionText() { return "bestiary " BESTIARY_VERSION "\n"; }

}  // namespace bestiary::cli
