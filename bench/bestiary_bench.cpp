// In-process figures of the steps a user waits for: loading a set, building a
// sheet and rendering it in each face, writing an export, building an
// encounter animal, typing a line, answering a web page.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/export_file.h"
#include "app/session.h"
#include "app/sheet_step.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "catalogue/habitat_table.h"
#include "console/line_entry.h"
#include "console/output_channel.h"
#include "console/test_scripted_port.h"
#include "core/encounter_sheets.h"
#include "encounter/animal_generator.h"
#include "formats/encounter_table.h"
#include "formats/output_format.h"
#include "app/draw_sheet.h"
#include "sheet/export_document.h"
#include "sheet/sheet_builder.h"
#include "sources/catalogue_reader.h"
#include "sources/test_fixed_clock.h"
#include "text/cp437.h"
#include "text/numeric_template.h"
#include "web/site.h"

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
  for (const std::string& name : loadCreatureSet(reader, creatures, random)) {
    screen.printText(name, false);
    screen.nextZone();
  }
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

// The earth animals (the largest set), rolled as the menu rolls them.
std::unique_ptr<CreatureTable> earthAnimals() {
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  TextScreen screen;
  loadSet(3, *creatures, random, screen);
  return creatures;
}

// Sheets of the earth animals, so that every table shape is in a figure.
std::vector<Sheet> earthAnimalSheets() {
  const auto creatures = earthAnimals();
  std::vector<Sheet> sheets;
  for (float entry = 1; entry <= creatures->creatureCount; ++entry) {
    sheets.push_back(buildSheet(creatures->at(entry), "A"));
  }
  return sheets;
}

// One sheet worked out: every number and text any face shows.
void BM_BuildSheet(benchmark::State& state) {
  const auto creatures = earthAnimals();
  const int count = static_cast<int>(creatures->creatureCount);
  int entry = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(buildSheet(creatures->at(static_cast<float>(entry++ % count + 1)), "A"));
  }
}
BENCHMARK(BM_BuildSheet)->Unit(benchmark::kMicrosecond);

// One built sheet drawn on the screen model.
void BM_DrawSheet(benchmark::State& state) {
  const std::vector<Sheet> sheets = earthAnimalSheets();
  TextScreen screen;
  std::size_t next = 0;
  for (auto _ : state) {
    drawSheet(screen, sheets[next++ % sheets.size()]);
    benchmark::DoNotOptimize(screen.cell(1, 1));
  }
}
BENCHMARK(BM_DrawSheet)->Unit(benchmark::kMicrosecond);

// One built sheet rendered as a whole stream writes it: 0 text, 1 doc,
// 2 JSON, 3 Markdown, 4 HTML.
void BM_RenderSheet(benchmark::State& state) {
  const OutputFormat& format = outputFormats()[static_cast<std::size_t>(state.range(0))];
  const std::vector<Sheet> sheets = earthAnimalSheets();
  std::size_t bytes = 0;
  const auto stream = format.openStream([&bytes](std::string_view piece) { bytes += piece.size(); }, StreamOptions{1});
  std::size_t next = 0;
  for (auto _ : state) stream->add(sheets[next++ % sheets.size()]);
  stream->finish();
  state.SetLabel(std::string(format.name));
  state.counters["bytes per sheet"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderSheet)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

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
  // Staged where the program stages a key P: under $TMPDIR, else /tmp.
  const char* staging = std::getenv("TMPDIR");
  Session session(console, clock, directory, staging != nullptr ? staging : "");
  session.channels.openChannel(kScreenDevice, kScreenChannel);
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  loadSet(3, *creatures, random, session.console.screen());
  const int count = static_cast<int>(creatures->creatureCount);
  int entry = 0;
  for (auto _ : state) {
    const CreatureRecord& creature = creatures->at(static_cast<float>(entry % count + 1));
    session.exportName = creature.name;
    startExport(session);
    if (!writeExport(session, buildSheet(creature, "A"))) state.SkipWithError("the export failed");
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
  AnimalRolls animal;
  animal.habitatNumber = 0;  // a random habitat, kept for all later animals
  for (auto _ : state) {
    generateAnimal(animal, habitats, creatures->at(0), random);
    benchmark::DoNotOptimize(creatures->at(0).strength);
  }
}
BENCHMARK(BM_EncounterAnimal)->Unit(benchmark::kMicrosecond);

// One encounter animal generated, its sheet built and written in a format
// (0 text, 1 doc, 2 JSON, 3 Markdown, 4 HTML), as `bestiary encounter` does
// for each animal it prints.
void BM_EncounterStream(benchmark::State& state) {
  const OutputFormat& format = outputFormats()[static_cast<std::size_t>(state.range(0))];
  std::size_t bytes = 0;
  const auto stream = format.openStream([&bytes](std::string_view piece) { bytes += piece.size(); }, StreamOptions{1});
  EncounterSheets animals(builtinHabitatTable(), 5);
  RandomGenerator random;
  for (auto _ : state) stream->add(animals.next(random));
  stream->finish();
  state.SetLabel(std::string(format.name));
  state.counters["bytes per animal"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EncounterStream)->DenseRange(0, 4)->UseRealTime()->Unit(benchmark::kMicrosecond);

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

// Every creature of the six sets loaded, its sheet built and streamed in the
// format: the work of a whole-set export in another format.
void BM_AllSetsInFormat(benchmark::State& state) {
  const OutputFormat& format = outputFormats()[static_cast<std::size_t>(state.range(0))];
  auto creatures = std::make_unique<CreatureTable>();
  RandomGenerator random;
  TextScreen screen;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const auto stream =
        format.openStream([&bytes](std::string_view piece) { bytes += piece.size(); }, StreamOptions{1});
    for (int set = 1; set <= 6; ++set) {
      loadSet(set, *creatures, random, screen);
      for (float entry = 1; entry <= creatures->creatureCount; ++entry) {
        stream->add(buildSheet(creatures->at(entry), set == 1 ? "M" : "A"));
      }
    }
    stream->finish();
  }
  state.SetLabel(std::string(format.name));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AllSetsInFormat)->DenseRange(2, 4)->Unit(benchmark::kMillisecond);

void BM_EncounterTable(benchmark::State& state) {
  RandomGenerator random;
  for (auto _ : state) {
    const EncounterTable table = encounterTableOf(encounterTableSheets(5, random), std::nullopt);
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

// The site's answer to one address, as the server hands it each request,
// without the socket: the menu's start-up replayed, the page built and written.
void BM_WebPage(benchmark::State& state, const char* target) {
  const testing::FixedClock clock(43200);
  const web::Site site({}, StartSeed(1), Paper::a4, clock);
  const web::WebRequest request{"GET", target};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const web::WebResponse response = site.respond(request);
    if (response.status != 200) {
      state.SkipWithError("the page was not answered with 200");
      break;
    }
    bytes = response.body.size();
    benchmark::DoNotOptimize(response.body.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_WebPage, sheet, "/sheet?seed=1&set=2&entry=1")->Unit(benchmark::kMicrosecond);
// The same sheet after a reroll: a page made for its request, none of it kept.
BENCHMARK_CAPTURE(BM_WebPage, sheet_rerolled, "/sheet?seed=1&set=2&entry=1&rerolls=1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WebPage, index, "/set?seed=1&set=3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WebPage, animal_place_1, "/animal?seed=1&habitat=5&place=1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WebPage, animal_place_100, "/animal?seed=1&habitat=5&place=100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WebPage, doc_download, "/sheet?seed=1&set=2&entry=1&format=doc")->Unit(benchmark::kMicrosecond);

// The n-th address of bench/web_load.lua's mix (sheets, rerolls, indexes,
// the menu, animals and downloads), so that the server time of a request of
// the load test is read here without the socket.
std::string mixAddress(long n) {
  static constexpr int kEntries[] = {19, 17, 46, 13, 11, 4};
  static constexpr const char* kFormats[] = {"doc", "text", "json", "markdown", "html"};
  const long kind = n % 8;
  const long turn = n / 8;
  const long set = turn % 6 + 1;
  const long entry = turn / 6 % kEntries[set - 1] + 1;
  const long rerolls = turn % 3;
  const long habitat = turn % 15 + 1;
  const long place = turn / 15 % 100 + 1;
  const auto text = [](auto... parts) { return (std::string() + ... + std::string(parts)); };
  const auto number = [](long value) { return std::to_string(value); };
  switch (kind) {
    case 0: return text("/sheet?seed=1&set=", number(set), "&entry=", number(entry));
    case 1: return text("/sheet?seed=1&set=2&entry=1&rerolls=", number(rerolls + 1));
    case 2: return text("/set?seed=1&set=", number(set));
    case 3: return "/?seed=1";
    case 4:
    case 5:
      return text("/animal?seed=1&habitat=", number(habitat), "&place=", number(place), "&rerolls=", number(rerolls));
    case 6:
      return text("/sheet?seed=1&set=", number(set), "&entry=", number(entry), "&format=", kFormats[turn % 5]);
    default: return text("/animal?seed=1&habitat=", number(habitat), "&place=", number(place), "&format=doc");
  }
}

// One request of that mix on average: the addresses of 4,800 requests in
// turn (every kind through every set, entry, habitat and many places).
void BM_WebMix(benchmark::State& state) {
  const testing::FixedClock clock(43200);
  const web::Site site({}, StartSeed(1), Paper::a4, clock);
  std::vector<web::WebRequest> requests;
  for (long n = 0; n < 4800; ++n) requests.push_back({"GET", mixAddress(n)});
  std::size_t next = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const web::WebResponse response = site.respond(requests[next]);
    if (response.status != 200) {
      state.SkipWithError(("not answered with 200: " + requests[next].target).c_str());
      break;
    }
    bytes += response.body.size();
    next = (next + 1) % requests.size();
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WebMix)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace bestiary

BENCHMARK_MAIN();
