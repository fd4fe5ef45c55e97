// In-process figures of the steps a user waits for: loading a set, drawing a
// sheet, writing an export, building an encounter animal, typing a line.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/export_file.h"
#include "app/session.h"
#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "console/catalogue_reader.h"
#include "console/cp437.h"
#include "console/line_entry.h"
#include "console/numeric_template.h"
#include "console/output_channel.h"
#include "console/test_fixed_clock.h"
#include "console/test_scripted_port.h"
#include "encounter/animal_generator.h"
#include "encounter/habitat_table.h"
#include "formats/encounter_table.h"
#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/markdown_sheet.h"
#include "formats/output_format.h"
#include "formats/encounter_sheets.h"
#include "formats/export_stream.h"
#include "sheet/export_document.h"
#include "sheet/creature_sheet.h"
#include "sheet/sheet_record.h"

namespace bestiary {
namespace {

// Delivers typed keys one per wait and shows nothing, so that the figures are
// the program's own work.
class TypingPort : public ConsolePort {
 public:
  void type(std::string_view keys) { keys_ = keys; }
  void awaitKeys(const TextScreen&, KeyQueue& keys) override {
    if (keys_.empty()) throw testing::ScriptExhausted{};
    keys.push(Key{static_cast<std::uint8_t>(keys_.front()), 0});
    keys_.remove_prefix(1);
  }
  void pause(const TextScreen&, std::chrono::milliseconds) override {}
  bool confirmContinue(const TextScreen&, int, std::string_view, std::string_view) override { return true; }

 private:
  std::string_view keys_;
};

// A set loaded as the menu loads it: the reader positioned at the set, every
// record read, converted and rolled, the names echoed on the screen.
void loadSet(int set, CreatureTable& creatures, RandomGenerator& random, TextScreen& screen) {
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(creatureSetOffset(set));
  creatures.clear();
  loadCreatureSet(reader, creatures, random, screen);
}

void BM_LoadSet(benchmark::State& state) {
  const int set = static_cast<int>(state.range(0));
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  TextScreen screen;
  for (auto _ : state) {
    screen.clearScreen();
    loadSet(set, *creatures, random, screen);
    benchmark::DoNotOptimize(creatures->creatureCount);
  }
  state.counters["creatures"] = creatures->creatureCount;
}
BENCHMARK(BM_LoadSet)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// One sheet of the earth animals (the largest set) drawn to the screen model,
// cycling through the set so that every table shape is in the figure.
void BM_DrawSheet(benchmark::State& state) {
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  TextScreen screen;
  loadSet(3, *creatures, random, screen);
  OutputChannels channels(screen);
  channels.openChannel(kScreenDevice, kScreenChannel);
  const int count = static_cast<int>(creatures->creatureCount);
  int entry = 0;
  SheetValues values;
  for (auto _ : state) {
    const CreatureRecord& creature = creatures->at(static_cast<float>(entry % count + 1));
    prepareSheetValues(creature, values);
    printCreatureSheet(channels, creature, values);
    ++entry;
  }
  benchmark::DoNotOptimize(screen.rowText(1));
}
BENCHMARK(BM_DrawSheet)->Unit(benchmark::kMicrosecond);

// One whole export (create, sheet, description box, closing record, close
// under its real name) into a memory-backed directory, cycling through the set.
void BM_ExportToMemory(benchmark::State& state) {
  std::string pattern = "/dev/shm/bestiary-bench-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no memory-backed directory /dev/shm");
    return;
  }
  const std::filesystem::path directory = pattern;
  TypingPort port;
  Console console(port);
  const testing::FixedClock clock(43200);
  Session session(console, clock, directory);
  session.channels.openChannel(kScreenDevice, kScreenChannel);
  loadSet(3, session.creatures, session.random, session.console.screen());
  const int count = static_cast<int>(session.creatures.creatureCount);
  int entry = 0;
  for (auto _ : state) {
    CreatureRecord& creature = session.creatures.at(static_cast<float>(entry % count + 1));
    session.exportName = creature.name;
    prepareSheetValues(creature, session.sheet);
    startExport(session);
    if (!writeExport(session, creature)) state.SkipWithError("the export failed");
    ++entry;
  }
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ExportToMemory)->Unit(benchmark::kMicrosecond);

void BM_EncounterAnimal(benchmark::State& state) {
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(reader);
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  EncounterAnimal animal;
  animal.habitatNumber = 0;  // a random habitat, kept for all later animals
  for (auto _ : state) {
    generateAnimal(animal, habitats, creatures->at(0), random);
    benchmark::DoNotOptimize(creatures->at(0).strength);
  }
}
BENCHMARK(BM_EncounterAnimal)->Unit(benchmark::kMicrosecond);

// One encounter animal generated and written in a streamed format (0 text,
// 1 doc), as `bestiary encounter` does for each animal it prints.
void BM_EncounterStream(benchmark::State& state) {
  const OutputFormat& format = *outputFormatNamed(state.range(0) == 0 ? "text" : "doc");
  std::size_t bytes = 0;
  const auto stream = format.openStream([&bytes](std::string_view piece) { bytes += piece.size(); }, 1);
  EncounterAnimals animals(5);
  SheetValues values;
  RandomGenerator random;
  for (auto _ : state) {
    const CreatureRecord& animal = animals.next(random);
    prepareSheetValues(animal, values);
    const SheetAnimal described = animals.described();
    stream->add({animal, values, "A", &described});
  }
  state.counters["bytes per animal"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EncounterStream)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One encounter animal's export drawn into memory on one thread, as each
// thread of a long stream draws it: the drawing alone, without generating.
void BM_ExportDrawing(benchmark::State& state) {
  EncounterAnimals animals(5);
  RandomGenerator random;
  std::vector<CreatureRecord> herd;
  for (int i = 0; i < 64; ++i) herd.push_back(animals.next(random));
  TextScreen unseen;
  OutputChannels channels(unseen);
  channels.openMemoryChannel(kFileChannel);
  channels.setCurrent(kFileChannel);
  SheetValues values;
  std::size_t next = 0;
  for (auto _ : state) {
    const CreatureRecord& animal = herd[next++ % herd.size()];
    prepareSheetValues(animal, values);
    channels.emptyMemoryChannel(kFileChannel);
    writeExportDocument(channels, animal, values, "A");
    benchmark::DoNotOptimize(channels.memoryBytes(kFileChannel).data());
  }
}
BENCHMARK(BM_ExportDrawing)->Unit(benchmark::kMicrosecond);

// One drawn export as UTF-8 text with LF line ends, as the text format
// writes it: the conversion alone.
void BM_ExportAsText(benchmark::State& state) {
  const std::string doc = [] {
    std::string bytes;
    const auto stream = openDocStream([&bytes](std::string_view piece) { bytes += piece; });
    EncounterAnimals animals(5);
    SheetValues values;
    RandomGenerator random;
    const CreatureRecord& animal = animals.next(random);
    prepareSheetValues(animal, values);
    stream->add({animal, values, "A"});
    stream->finish();
    return bytes;
  }();
  std::string text;
  for (auto _ : state) {
    text.clear();
    appendUtf8LinesOf(text, doc);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["doc bytes"] = static_cast<double>(doc.size());
}
BENCHMARK(BM_ExportAsText)->Unit(benchmark::kMicrosecond);

// A hit location cell's template, the busiest on a sheet, with its two
// values: read each time (0) and read once (1), as the sheets use it.
void BM_FormatTemplate(benchmark::State& state) {
  const std::string layout = cp437("│   3,4   │+## │ Skull           │ ###  │");
  const NumericTemplate parsed(layout);
  const bool readOnce = state.range(0) == 1;
  float points = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readOnce ? parsed.format({-5, points}) : formatTemplate(layout, {-5, points}));
    points = points < 60 ? points + 1 : 1;
  }
}
BENCHMARK(BM_FormatTemplate)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Every creature of the six sets as sheet models, then one document of the
// format for all of them: the work of a whole-set export in another format.
void BM_AllSetsInFormat(benchmark::State& state) {
  const auto format = state.range(0);  // 0 JSON, 1 Markdown, 2 HTML
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  TextScreen screen;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<SheetModel> sheets;
    for (int set = 1; set <= 6; ++set) {
      loadSet(set, *creatures, random, screen);
      SheetValues values;
      for (float entry = 1; entry <= creatures->creatureCount; ++entry) {
        prepareSheetValues(creatures->at(entry), values);
        sheets.push_back(recordSheet(creatures->at(entry), values, set == 1 ? "M" : "A"));
      }
    }
    const std::string document =
        format == 0 ? sheetsToJson(sheets, 1) : format == 1 ? sheetsToMarkdown(sheets) : sheetsToHtml(sheets);
    bytes = document.size();
    benchmark::DoNotOptimize(document.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AllSetsInFormat)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_EncounterTable(benchmark::State& state) {
  RandomGenerator random;
  for (auto _ : state) {
    const EncounterTable table = rollEncounterTable(5, std::nullopt, random);
    benchmark::DoNotOptimize(encounterTableText(table).size());
  }
}
BENCHMARK(BM_EncounterTable)->Unit(benchmark::kMicrosecond);

// Ten keys into a number entry, each echoed and checked as it comes.
void BM_LineEntryOfTenKeys(benchmark::State& state) {
  TypingPort port;
  Console console(port);
  for (auto _ : state) {
    port.type("-12345.67\r");
    console.screen().setPrintPosition(22, 17);
    benchmark::DoNotOptimize(readNumberLine(console));
  }
}
BENCHMARK(BM_LineEntryOfTenKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bestiary

BENCHMARK_MAIN();
