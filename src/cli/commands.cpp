/*
 * Carries out one parsed command. For the commands that print a single output, the arguments are
 * checked first and turned into a function that writes the output; only then is the output target
 * made and handed to that function. Export takes its own path, because it writes several files as
 * a batch and prints the names of those committed. Mistakes in the arguments are thrown as usage
 * errors, while failures to write are output errors. Sheets of one creature are rolled during the
 * checks, whereas runs of animals and habitat tables are rolled while being written.
 */
#include "cli/commands.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "cli/command_line.h"
#include "cli/completion_script.h"
#include "cli/entry_lookup.h"
#include "cli/group_output.h"
#include "cli/habitat_lookup.h"
#include "cli/layout_choice.h"
#include "cli/output_target.h"
#include "cli/set_lookup.h"
#include "cli/usage_error.h"
#include "core/chosen_set.h"
#include "core/encounter_sheets.h"
#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"
#include "files/file_batch.h"
#include "formats/booklet.h"
#include "formats/booklet_documents.h"
#include "formats/encounter_table.h"
#include "formats/markdown_note.h"
#include "formats/output_format.h"
#include "formats/paper.h"
#include "formats/sheet_writing.h"
#include "sets/set_export.h"
#include "sets/set_sources.h"
#include "sheet/export_document.h"
#include "text/comma_list.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/utf8_text.h"

namespace bestiary::cli {

namespace {

// Upper limit for both --count and --animal.
constexpr long kMostAnimals = 1000000;
// Must stay within the range of int, because rerollsOf narrows the checked number to int.
constexpr long kMostRerolls = 1000000;

// What writes a command's output once its arguments are checked.
using Output = std::function<void(OutputTarget&)>;

// Throws rather than returning null, so callers can use the result at once. The output functions
// keep this reference and use it after the checking function has returned, so the format has to
// outlive them.
const OutputFormat& formatNamed(const std::string& name) {
  const OutputFormat* format = outputFormatNamed(name);
  if (!format) throw UsageError("unknown format \"" + name + "\"; formats: " + outputFormatNames());
  return *format;
}

// Whether --markdown-style asks for notes; only markdown has styles.
bool writesNotes(const Invocation& invocation) {
  const std::string& style = invocation.markdownStyle;
  if (style.empty()) return false;
  if (style != "sheet" && style != "notes") {
    throw UsageError("unknown markdown style \"" + style + "\"; styles: sheet, notes");
  }
  // Reached for either style, so --markdown-style sheet is refused with another format too,
  // although it asks for nothing special.
  if (invocation.format != "markdown") throw UsageError("--markdown-style is for --format markdown");
  return style == "notes";
}

// The format of one creature's sheet: --format's, or the notes format.
const OutputFormat& sheetFormatOf(const Invocation& invocation) {
  // Looked up even when notes are wanted, so that an unknown format is reported before any
  // complaint about the style.
  const OutputFormat& format = formatNamed(invocation.format);
  return writesNotes(invocation) ? markdownNotesFormat() : format;
}

// Whether the HTML sheets carry their legend: --no-legend leaves it out, and
// only HTML prints one.
bool printsLegend(const Invocation& invocation) {
  if (!invocation.noLegend) return true;
  if (invocation.format != "html") throw UsageError("--no-legend is for --format html: only HTML sheets carry a legend");
  return false;
}

// The paper --paper names, or else the locale's.
Paper paperOf(const Invocation& invocation) {
  // An empty --paper means the option was not given.
  if (invocation.paper.empty()) return invocation.environment.localePaper;
  const std::optional<Paper> paper = paperNamed(invocation.paper);
  if (!paper) throw UsageError("unknown paper \"" + invocation.paper + "\"; papers: a4, letter");
  return *paper;
}

// Writes one line per set with tab-separated fields: number, title and count. Built-in sets come
// first, then the encounter choice, then the user's sets. The generator is there because loading a
// set needs one; only the number of creatures is used from the loaded table.
void listSets(OutputTarget& out, const std::vector<UserSet>& userSets) {
  RandomGenerator random;
  for (int set = 1; set <= kCatalogueSets; ++set) {
    const int count = creatureCountOf(*loadedSet({set}, random));
    out.write(std::to_string(set) + "\t" + std::string(kMenuTitles[set - 1]) + "\t" + std::to_string(count) + "\n");
  }
  // The encounter choice has no creatures of its own to count, so its third field is the number of
  // habitats.
  out.write(std::to_string(kEncounterChoice) + "\t" + std::string(kMenuTitles[kEncounterChoice - 1]) + "\t" +
            std::to_string(kHabitatCount) + "\n");
  // User sets add the file they come from.
  for (std::size_t i = 0; i < userSets.size(); ++i) {
    // User sets are numbered by their place in the list: the first is kFirstUserSet, the third
    // kFirstUserSet + 2. Reordering the list would change the numbers shown.
    out.write(std::to_string(kFirstUserSet + static_cast<int>(i)) + "\t" + utf8Of(userSets[i].title) + "\t" +
              std::to_string(userSets[i].creatureCount()) + "\t" + printableText(userSets[i].source.string()) + "\n");
  }
}

void listCreatures(const ChosenSet& set, OutputTarget& out) {
  RandomGenerator random;
  // Entries count from 1, and at() is given that number as it stands. The generator starts in its
  // default state, so --seed plays no part here.
  const auto table = loadedSet(set, random);
  for (int entry = 1; entry <= creatureCountOf(*table); ++entry) {
    out.write(std::to_string(entry) + "\t" + shownName(table->at(entry)) + "\n");
  }
}

void listHabitats(OutputTarget& out) {
  const HabitatTable habitats = builtinHabitatTable();
  for (int number = 1; number <= kHabitatCount; ++number) {
    out.write(std::to_string(number) + "\t" + habitats[number - 1].name + "\n");
  }
}

// The sink holds a reference to the target and must not be used after the target is gone.
ByteSink sinkOf(OutputTarget& out) {
  return [&out](std::string_view bytes) { out.write(bytes); };
}

// How many presses of SPACE a sheet is asked for; checked against the
// creature once it is rolled.
int rerollsOf(const Invocation& invocation) {
  // The range is checked before the cast, so the narrowing to int cannot lose anything.
  return static_cast<int>(wholeNumberArgument("rerolls", invocation.rerolls, 0, kMostRerolls,
                                              "rerolls are 0-" + std::to_string(kMostRerolls)));
}

// An empty sheet means the creature cannot be rerolled that many times. It becomes a usage error
// here, which names the creature through the given text.
Sheet rerolledOrRefused(std::optional<Sheet> sheet, const std::string& what, int rerolls) {
  if (!sheet) throw UsageError(rerollRefusal(what, rerolls));
  return std::move(*sheet);
}

// Checks the arguments of the sheet command and rolls the sheet at once, so even a refused number
// of rerolls is reported before any output is opened. The same dice serve to load the set and then
// to roll the entry; the seed they report goes into the output.
Output sheetOutput(const Invocation& invocation, const std::vector<UserSet>& userSets) {
  const ChosenSet set = chooseSet(invocation.set, userSets);
  StartUpDice dice = startUpDice(invocation.seed);
  const std::unique_ptr<const CreatureTable> table = loadedSet(set, dice.random);
  const int entry = findEntry(*table, invocation.entry, set.number);
  const OutputFormat& format = sheetFormatOf(invocation);
  const Paper paper = paperOf(invocation);
  const bool legend = printsLegend(invocation);
  // The result is dropped, because the options of a single sheet are built without a layout; the
  // call is made for what it may refuse.
  layoutOf(invocation);
  if (invocation.group) {
    // The lambda refers to the table, set and entry of this function, so it may be called only
    // while this function runs. The generator is captured by value as it stands after the set is
    // loaded.
    return groupOutput(invocation, [&, start = dice.random](int rerolls) {
      // A fresh copy for each call, so every individual starts from the same dice and differs only
      // by its number of rerolls.
      RandomGenerator random = start;
      return setEntrySheet(*table, set, entry, rerolls, random);
    }, dice.seed, paper);
  }
  const int rerolls = rerollsOf(invocation);
  const Sheet sheet = rerolledOrRefused(setEntrySheet(*table, set, entry, rerolls, dice.random),
                                        "entry " + std::to_string(entry) + " of set " + std::to_string(set.number), rerolls);
  // The sheet and the plain values are copied in, since the locals are gone when the output is
  // written. Only the format is held by reference.
  return [&format, sheet, seed = dice.seed, paper, legend](OutputTarget& out) {
    writeSheet(format, sheet, StreamOptions{seed, false, paper, legend}, sinkOf(out));
  };
}

long habitatNumber(const Invocation& invocation) { return chooseHabitat(invocation.habitat); }

// The table formats, for the error line.
std::string tableFormatNames() {
  // A format that cannot write an encounter table gives an empty name instead of its own.
  return commaList(outputFormats(), [](const OutputFormat& format) {
    return format.writeEncounterTable ? format.name : std::string_view();
  });
}

Output encounterTableOutput(const Invocation& invocation) {
  const long habitat = habitatNumber(invocation);
  const OutputFormat& format = formatNamed(invocation.format);
  // Has to be tested here, because the function returned below calls the writer without looking
  // again.
  if (!format.writeEncounterTable) {
    throw UsageError("format \"" + invocation.format + "\" has no encounter table; table formats: " +
                     tableFormatNames());
  }
  // Refused for HTML as well, unlike in printsLegend, because no sheet is written whose legend
  // could be left out.
  if (invocation.noLegend) throw UsageError("--no-legend is for sheets: a table alone has no legend (add --booklet)");
  layoutOf(invocation);
  return [&format, habitat, seed = invocation.seed](OutputTarget& out) {
    // The dice are made when the table is written, from the copied seed option. The seed they
    // report is passed along with the table drawn from them.
    StartUpDice dice = startUpDice(seed);
    out.write(format.writeEncounterTable(encounterTableOf(encounterTableSheets(static_cast<float>(habitat), dice.random), dice.seed)));
  };
}

// Writes a run of animals met one after another in a habitat. The stream is opened on the target
// and draws each sheet from the lambda, so this function never gathers the sheets in a list, even
// for the largest count.
void writeEncounter(long habitat, long count, const StartSeed& seed, Paper paper, bool legend,
                    const OutputFormat& format, OutputTarget& out) {
  const StartUpDice dice = startUpDice(seed);
  SheetState animals = habitatBegun(static_cast<float>(habitat), dice.random);
  // The caller asked for animals: a list however many.
  const auto stream = format.openStream(sinkOf(out), StreamOptions{dice.seed, true, paper, legend});
  // All the sheets come from the one state, so each animal follows on from those before it.
  streamSheets(*stream, count, [&] { return nextAnimalSheet(animals); });
}

// Narrows the choice of format to those that can make a booklet. An unknown name is reported as
// such first.
const OutputFormat& bookletFormat(const Invocation& invocation) {
  const OutputFormat& format = formatNamed(invocation.format);
  if (!hasBooklet(format)) throw UsageError("a booklet is html or markdown: give --format html or --format markdown");
  return format;
}

// Starts with a blank so that it can be appended to a command line as it is.
std::string seedOptionOf(int seed) { return " --seed " + std::to_string(seed); }

// One animal's sheet alone, as key P writes it after the animals before it.
Output animalOutput(const Invocation& invocation) {
  const long habitat = habitatNumber(invocation);
  // Places count from 1, so --animal 1 is the first animal met.
  const long place = wholeNumberArgument("animal", invocation.animal, 1, kMostAnimals,
                                         "an animal is 1-" + std::to_string(kMostAnimals));
  const OutputFormat& format = sheetFormatOf(invocation);
  const Paper paper = paperOf(invocation);
  const bool legend = printsLegend(invocation);
  layoutOf(invocation);
  StartUpDice dice = startUpDice(invocation.seed);
  if (invocation.group) {
    // Each call starts again from the same dice, so it passes through the same earlier animals to
    // the same place, with only the rerolls changing.
    return groupOutput(invocation, [&, start = dice.random](int rerolls) {
      RandomGenerator random = start;
      return animalSheet(static_cast<float>(habitat), place, rerolls, random);
    }, dice.seed, paper);
  }
  const int rerolls = rerollsOf(invocation);
  const Sheet sheet = rerolledOrRefused(animalSheet(static_cast<float>(habitat), place, rerolls, dice.random),
                                        "animal " + std::to_string(place), rerolls);
  return [&format, sheet, seed = dice.seed, paper, legend](OutputTarget& out) {
    writeSheet(format, sheet, StreamOptions{seed, false, paper, legend}, sinkOf(out));
  };
}

// Picks one of the forms of the encounter command. The order of the tests matters: --table with
// --booklet must come before --table alone, which would otherwise take it, and a plain run of
// animals is what remains at the end.
Output encounterOutput(const Invocation& invocation) {
  // With --animal the style is not looked at here; animalOutput checks it when it chooses the
  // sheet format.
  if (invocation.animal.empty() && writesNotes(invocation)) {
    throw UsageError("--markdown-style notes writes one animal's note: give --animal N");
  }
  if (invocation.table && invocation.booklet) {
    const long habitat = habitatNumber(invocation);
    const OutputFormat& booklet = bookletFormat(invocation);
    // The seed in the options is left empty, because the booklet writer receives the seed option
    // as an argument of its own.
    const StreamOptions options{std::nullopt, true, paperOf(invocation), printsLegend(invocation), layoutOf(invocation)};
    return [&booklet, habitat, seed = invocation.seed, options](OutputTarget& out) {
      // The empty value stands where the booklet of animals below passes its count.
      writeEncounterBooklet(habitat, std::nullopt, seed, options, booklet, sinkOf(out));
    };
  }
  if (invocation.table) return encounterTableOutput(invocation);
  if (!invocation.animal.empty()) return animalOutput(invocation);
  const long habitat = habitatNumber(invocation);
  const long count = wholeNumberArgument("count", invocation.count, 1, kMostAnimals,
                                         "a count is 1-" + std::to_string(kMostAnimals));
  const OutputFormat& format = formatNamed(invocation.format);
  const Paper paper = paperOf(invocation);
  if (invocation.booklet) {
    const OutputFormat& booklet = bookletFormat(invocation);
    const StreamOptions options{std::nullopt, true, paper, printsLegend(invocation), layoutOf(invocation)};
    return [&booklet, habitat, count, seed = invocation.seed, options](OutputTarget& out) {
      writeEncounterBooklet(habitat, count, seed, options, booklet, sinkOf(out));
    };
  }
  const bool legend = printsLegend(invocation);
  layoutOf(invocation);
  return [&format, habitat, count, seed = invocation.seed, paper, legend](OutputTarget& out) {
    writeEncounter(habitat, count, seed, paper, legend, format, out);
  };
}

Output profileOutput(const Invocation& invocation) {
  // Checked before anything is rolled, so profileSheet is given only codes that pass this test.
  if (!isProfileCode(invocation.profileCode)) {
    throw UsageError("invalid profile code \"" + invocation.profileCode +
                     "\"; a code is six characters 0-9 or A-F, such as 777777");
  }
  const OutputFormat& format = sheetFormatOf(invocation);
  const Paper paper = paperOf(invocation);
  const bool legend = printsLegend(invocation);
  layoutOf(invocation);
  StartUpDice dice = startUpDice(invocation.seed);
  if (invocation.group) {
    // The code is read through the invocation, which belongs to the caller, and each call again
    // rolls from its own copy of the dice.
    return groupOutput(invocation, [&, start = dice.random](int rerolls) {
      RandomGenerator random = start;
      return profileSheet(invocation.profileCode, rerolls, random);
    }, dice.seed, paper);
  }
  const int rerolls = rerollsOf(invocation);
  const Sheet sheet = rerolledOrRefused(profileSheet(invocation.profileCode, rerolls, dice.random),
                                        "profile " + invocation.profileCode, rerolls);
  return [&format, sheet, seed = dice.seed, paper, legend](OutputTarget& out) {
    writeSheet(format, sheet, StreamOptions{seed, false, paper, legend}, sinkOf(out));
  };
}

// The entries an export writes, in the order named (each once), or the
// whole set when none is named.
std::vector<int> exportedEntries(const Invocation& invocation, const CreatureTable& table, const ChosenSet& set) {
  // Keeps the order of the command line: naming entries 3, 1 and 3 gives 3, 1. With none named,
  // the list runs from 1 to the number of creatures.
  std::vector<int> entries;
  for (const std::string& named : invocation.entries) {
    // An entry named twice, by number or by name, is written once.
    const int entry = findEntry(table, named, set.number);
    if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  }
  if (invocation.entries.empty()) {
    for (int entry = 1; entry <= creatureCountOf(table); ++entry) entries.push_back(entry);
  }
  return entries;
}

// What an export writes from: the set loaded and the entries chosen.
struct ExportedSet {
  // A reference, so the invocation must outlive the export. The table and the entries start empty
  // and are filled in afterwards, because loading needs the set and dice, and finding entries
  // needs the table.
  const Invocation& invocation;
  ChosenSet set;
  StartUpDice dice;
  std::unique_ptr<CreatureTable> table;
  std::vector<int> entries;
};

// One file: the cover and contents, then each creature as export writes it.
void writeSetBookletFile(files::FileBatch& batch, const ExportedSet& exported, const OutputFormat& format,
                         const StreamOptions& options) {
  // Takes the set both as chosen and in the words of the command line.
  const SetBooklet booklet{exported.set, *exported.table, exported.entries, exported.dice.seed, exported.invocation.set};
  writeWholeFile(batch, setBookletFileName(exported.set, format),
                 [&](const ByteSink& write) { writeSetBooklet(booklet, format, options, write); });
}

// A note per creature, then the index note linking them.
void writeSetNotes(files::FileBatch& batch, const ExportedSet& exported) {
  const ChosenSet& set = exported.set;
  const int seed = exported.dice.seed;
  std::set<std::string> taken;
  // The index takes its name before the creatures do, so a creature whose note would be called the
  // same has to take another name. The index itself is written last.
  const std::string indexName =
      distinctNoteFileName(noteFileStem(std::to_string(set.number) + "-" + utf8Of(setTitleOf(set))), taken);
  // Builds the command that makes these notes again. Entries appear only if some were named, and
  // by number even if given by name. Entries 5 and 3 of set 2 with seed 42 give "bestiary export 2
  // 5 3 --format markdown --markdown-style notes --seed 42".
  std::string rollAgain = "bestiary export " + std::to_string(set.number);
  for (const int entry : exported.entries) {
    if (!exported.invocation.entries.empty()) rollAgain += " " + std::to_string(entry);
  }
  rollAgain += " --format markdown --markdown-style notes" + seedOptionOf(seed);
  std::vector<IndexedNote> indexed;
  for (const int entry : exported.entries) {
    const Sheet sheet = entrySheet(*exported.table, set, entry);
    const std::string name = distinctNoteFileName(noteFileStem(sheet.name), taken);
    writeWholeFile(batch, name, [&](const ByteSink& write) { write(markdownNote(sheet, seed)); });
    // Records the file name actually given, which may differ from the creature's name, so that the
    // index links to the right note.
    indexed.push_back(indexedNote(name, sheet.name));
  }
  const std::string title = "Set " + std::to_string(set.number) + " " + utf8Of(setTitleOf(set));
  writeWholeFile(batch, indexName, [&](const ByteSink& write) { write(notesIndex(title, seed, rollAgain, indexed)); });
}

// A file per creature, named after it.
void writeEntryFiles(files::FileBatch& batch, const ExportedSet& exported, const OutputFormat& format,
                     const StreamOptions& options) {
  // File names used so far, shared by the whole loop, so that two creatures with the same stem do
  // not write to one file.
  std::set<std::string> taken;
  for (const int entry : exported.entries) {
    // Every export ends in a restart, so each file starts from fresh values.
    const Sheet sheet = entrySheet(*exported.table, exported.set, entry);
    writeWholeFile(batch, distinctFileName(exportFileStem(sheet.name), format.fileExtension, taken),
                   [&](const ByteSink& write) { writeSheet(format, sheet, options, write); });
  }
}

// Runs an export from start to end. All the arguments are checked before the directory is made, so
// a mistake on the command line leaves nothing on disk.
void exportFiles(const Invocation& invocation, std::ostream& standardOutput, const std::vector<UserSet>& userSets) {
  ExportedSet exported{invocation, chooseSet(invocation.set, userSets), startUpDice(invocation.seed), nullptr, {}};
  exported.table = loadedSet(exported.set, exported.dice.random);
  exported.entries = exportedEntries(invocation, *exported.table, exported.set);
  const OutputFormat& format = formatNamed(invocation.format);
  const StreamOptions options{exported.dice.seed, false, paperOf(invocation), printsLegend(invocation),
                              layoutOf(invocation)};
  // Called only to refuse a format without booklets; the format itself is already at hand.
  if (invocation.booklet) bookletFormat(invocation);
  const bool notes = writesNotes(invocation);
  if (notes && invocation.booklet) {
    throw UsageError("--markdown-style notes and --booklet do not go together: notes are a file per creature");
  }
  const std::filesystem::path directory = invocation.directory;
  // The files are synced together once; those written before a failure are
  // still committed and listed before the failure is reported.
  makeDirectory(directory);
  files::FileBatch batch(directory, invocation.environment.stagingDirectory);
  // Holds the first output error until the names are printed. Other kinds of exception are not
  // caught and leave at once, without a list of names.
  std::optional<OutputError> failure;
  try {
    if (invocation.booklet) {
      writeSetBookletFile(batch, exported, format, options);
    } else if (notes) {
      writeSetNotes(batch, exported);
    } else {
      writeEntryFiles(batch, exported, format, options);
    }
  } catch (const OutputError& error) {
    failure = error;
  }
  // Runs even when writing stopped early, to commit the files finished before that. An error here
  // is kept only if there was none before, so the report names the first cause.
  try {
    commitWholeFiles(batch);
  } catch (const OutputError& error) {
    if (!failure) failure = error;
  }
  OutputTarget names(standardOutput);
  for (const std::string& name : batch.committedNames()) {
    // In the current directory the bare name is printed; otherwise the directory is put before it,
    // so that the printed path can be used as it is.
    names.write((directory == "." ? name : (directory / name).string()) + "\n");
  }
  // Finished before the error is thrown, or the names of the committed files might not be shown.
  names.finish();
  if (failure) throw *failure;
}

// Checks every argument of a command, the positional ones first, and returns
// what writes its output, so that a mistake is reported before the output
// file is opened or touched.
Output outputOf(const Invocation& invocation, const std::vector<UserSet>& userSets) {
  switch (invocation.command) {
    case Command::sets:
      // Holds the list by reference; runCommand owns it and keeps it until the output is written.
      return [&userSets](OutputTarget& out) { listSets(out, userSets); };
    case Command::list: {
      const ChosenSet set = chooseSet(invocation.set, userSets);
      return [set](OutputTarget& out) { listCreatures(set, out); };
    }
    case Command::catalogue: {
      // Only built-in sets are accepted, which is why runCommand reads no user sets for this
      // command.
      const int set = chooseBuiltInSet(invocation.set);
      if (invocation.scale == "sheet") return [set](OutputTarget& out) { out.write(builtinSheetScaleFile(set)); };
      if (invocation.scale != "catalogue") {
        throw UsageError("unknown scale \"" + invocation.scale + "\"; scales: catalogue, sheet");
      }
      return [set](OutputTarget& out) { out.write(builtinSetFile(set)); };
    }
    case Command::habitats:
      return listHabitats;
    case Command::sheet:
      return sheetOutput(invocation, userSets);
    case Command::encounter:
      return encounterOutput(invocation);
    case Command::profile:
      return profileOutput(invocation);
    case Command::completion: {
      // The script is made during the checks, so an unknown shell is reported before the output
      // file is touched.
      std::optional<std::string> script = completionScript(invocation.shell, completionWords());
      if (!script) {
        throw UsageError("unknown shell \"" + invocation.shell + "\"; shells: " +
                         commaList(completionShells(), [](const std::string& shell) { return shell; }));
      }
      return [script = std::move(*script)](OutputTarget& out) { out.write(script); };
    }
    // Export is handled by runCommand before it gets here. Any other command that arrives is a
    // mistake in the program, not in the user's arguments, so it is no usage error.
    default:
      throw std::logic_error("not a command");
  }
}

}  // namespace

void runCommand(const Invocation& invocation, std::ostream& standardOutput, std::ostream& standardError) {
  // The commands that can name or list a user's set. The rest skip reading those files and get an
  // empty list.
  const bool takesSets = invocation.command == Command::sets || invocation.command == Command::list ||
                         invocation.command == Command::sheet || invocation.command == Command::exportFiles;
  const std::vector<UserSet> userSets = takesSets ? userSetsOf(invocation, standardError) : std::vector<UserSet>();
  if (invocation.command == Command::exportFiles) {
    exportFiles(invocation, standardOutput, userSets);
    return;
  }
  // Must come before the target is made, as the checks happen in this call. The list of user sets
  // has to stay alive until the output has run.
  const Output output = outputOf(invocation, userSets);
  OutputTarget out(standardOutput, standardError, invocation.outputFile, invocation.environment.stagingDirectory);
  output(out);
  // Reached only if the output was written without an exception.
  out.finish();
}

}  // namespace bestiary::cli
