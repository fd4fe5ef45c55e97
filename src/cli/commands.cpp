#include "cli/commands.h"

#include <memory>
#include <optional>
#include <string>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/menu_sets.h"
#include "cli/command_line.h"
#include "cli/entry_lookup.h"
#include "cli/output_formats.h"
#include "cli/output_target.h"
#include "cli/usage_error.h"
#include "console/catalogue_reader.h"
#include "console/clock.h"
#include "console/conversions.h"
#include "encounter/animal_sequence.h"
#include "encounter/character_profile.h"
#include "encounter/habitat_table.h"
#include "sheet/export_document.h"

namespace bestiary::cli {

namespace {

constexpr long kMostAnimals = 1000000;
constexpr float kProfileChoice = 9;

// The dice as start-up leaves them: the fixed seed, or the time of day.
RandomGenerator startUpDice(const StartSeed& seed) {
  RandomGenerator random;
  if (seed) {
    random.seedFromNumber(*seed);
  } else {
    random.seedFromTime(timeOfDay(SystemClock()));
  }
  return random;
}

int setNumber(const std::string& text) {
  const std::optional<long> set = wholeNumberIn(text, 1, kCatalogueSets);
  if (!set) throw UsageError("no set \"" + text + "\"; sets are 1-6");
  return static_cast<int>(*set);
}

// A set loaded and rolled as the menu loads it after start-up.
std::unique_ptr<CreatureTable> loadedSet(int set, RandomGenerator& random) {
  auto table = std::make_unique<CreatureTable>();
  CatalogueReader reader(builtinCatalogue());
  TextScreen unseen;
  loadMenuSet(reader, *table, random, unseen, static_cast<float>(set));
  return table;
}

// The fifteen habitats, read as the encounter generator reads them.
HabitatTable builtinHabitatTable() {
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(habitatSectionOffset());
  return readHabitatTable(reader);
}

int creatureCountOf(const CreatureTable& table) { return static_cast<int>(roundToWhole(table.creatureCount)); }

void listSets(OutputTarget& out) {
  RandomGenerator random;
  for (int set = 1; set <= kCatalogueSets; ++set) {
    const int count = creatureCountOf(*loadedSet(set, random));
    out.write(std::to_string(set) + "\t" + std::string(kMenuTitles[set - 1]) + "\t" + std::to_string(count) + "\n");
  }
  out.write(std::to_string(kEncounterChoice) + "\t" + std::string(kMenuTitles[kEncounterChoice - 1]) + "\t" +
            std::to_string(kHabitatCount) + "\n");
}

void listCreatures(const Invocation& invocation, OutputTarget& out) {
  RandomGenerator random;
  const auto table = loadedSet(setNumber(invocation.set), random);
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

// One creature on a fresh sheet, as after a start-up.
std::string freshDocument(const OutputFormat& format, const CreatureRecord& creature, std::string_view modeLetter) {
  SheetValues values;
  prepareSheetValues(creature, values);
  return format.write({creature, values, modeLetter});
}

void writeSheet(const Invocation& invocation, const OutputFormat& format, OutputTarget& out) {
  const int set = setNumber(invocation.set);
  RandomGenerator random = startUpDice(invocation.seed);
  const auto table = loadedSet(set, random);
  const CreatureRecord& creature = table->at(findEntry(*table, invocation.entry, set));
  out.write(freshDocument(format, creature, modeLetterOf(static_cast<float>(set))));
}

void writeEncounter(const Invocation& invocation, const OutputFormat& format, OutputTarget& out) {
  const std::optional<long> habitat = wholeNumberIn(invocation.habitat, 1, kHabitatCount);
  if (!habitat) throw UsageError("no habitat \"" + invocation.habitat + "\"; habitats are 1-15");
  const std::optional<long> count = wholeNumberIn(invocation.count, 1, kMostAnimals);
  if (!count) {
    throw UsageError("count \"" + invocation.count + "\" is out of range; a count is 1-" +
                     std::to_string(kMostAnimals));
  }
  const HabitatTable habitats = builtinHabitatTable();
  RandomGenerator random = startUpDice(invocation.seed);
  AnimalSequence animals(habitats, static_cast<float>(*habitat));
  CreatureRecord animal;
  // One run of sheets: what a sheet leaves in the values reaches the next.
  SheetValues values;
  const std::string_view modeLetter = modeLetterOf(static_cast<float>(kEncounterChoice));
  for (long i = 0; i < *count; ++i) {
    animals.next(animal, random);
    prepareSheetValues(animal, values);
    out.write(format.write({animal, values, modeLetter}));
  }
}

bool isProfileCode(const std::string& code) {
  if (code.size() != 6) return false;
  for (const char c : code) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void writeProfile(const Invocation& invocation, const OutputFormat& format, OutputTarget& out) {
  if (!isProfileCode(invocation.profileCode)) {
    throw UsageError("invalid profile code \"" + invocation.profileCode +
                     "\"; a code is six characters 0-9 or A-F, such as 777777");
  }
  RandomGenerator random = startUpDice(invocation.seed);
  CreatureRecord entry0;
  convertCharacterProfile(invocation.profileCode, entry0, random);
  out.write(freshDocument(format, entry0, modeLetterOf(kProfileChoice)));
}

void exportFiles(const Invocation& invocation, std::ostream& standardOutput) {
  const int set = setNumber(invocation.set);
  const OutputFormat& format = outputFormat(invocation.format);
  RandomGenerator random = startUpDice(invocation.seed);
  const auto table = loadedSet(set, random);
  std::vector<int> entries;
  for (const std::string& entry : invocation.entries) entries.push_back(findEntry(*table, entry, set));
  if (invocation.entries.empty()) {
    for (int entry = 1; entry <= creatureCountOf(*table); ++entry) entries.push_back(entry);
  }
  const std::filesystem::path directory = invocation.directory;
  // The files are synced together once; those written before a failure are
  // still committed and listed before the failure is reported.
  FileBatch batch(directory);
  std::optional<OutputError> failure;
  try {
    for (const int entry : entries) {
      const CreatureRecord& creature = table->at(entry);
      // Every export ends in a restart, so each file starts from fresh values.
      const std::string name = exportFileStem(creature.name) + std::string(format.fileExtension);
      writeWholeFile(batch, name, freshDocument(format, creature, modeLetterOf(static_cast<float>(set))));
    }
  } catch (const OutputError& error) {
    failure = error;
  }
  try {
    commitWholeFiles(batch);
  } catch (const OutputError& error) {
    if (!failure) failure = error;
  }
  OutputTarget names(standardOutput, "");
  for (const std::string& name : batch.committedNames()) {
    names.write((directory == "." ? name : (directory / name).string()) + "\n");
  }
  names.finish();
  if (failure) throw *failure;
}

}  // namespace

void runCommand(const Invocation& invocation, std::ostream& standardOutput) {
  if (invocation.command == Command::exportFiles) {
    exportFiles(invocation, standardOutput);
    return;
  }
  const OutputFormat& format = outputFormat(invocation.format);
  // Arguments are checked before the output file is created.
  if (invocation.command == Command::list) setNumber(invocation.set);
  OutputTarget out(standardOutput, invocation.outputFile);
  switch (invocation.command) {
    case Command::sets:
      listSets(out);
      break;
    case Command::list:
      listCreatures(invocation, out);
      break;
    case Command::habitats:
      listHabitats(out);
      break;
    case Command::sheet:
      writeSheet(invocation, format, out);
      break;
    case Command::encounter:
      writeEncounter(invocation, format, out);
      break;
    case Command::profile:
      writeProfile(invocation, format, out);
      break;
    default:
      throw std::logic_error("not a command");
  }
  out.finish();
}

}  // namespace bestiary::cli
