// Any argument vector (the input's NUL-separated words): parsed into an
// invocation or refused with a usage error, never anything else; the names
// of sets, entries, formats and papers looked up as the commands look them
// up; and the outcomes that start nothing yet (help, version, the
// interactive program, serve) run as the program runs them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_line_main.h"
#include "cli/entry_lookup.h"
#include "cli/set_lookup.h"
#include "cli/usage_error.h"
#include "core/chosen_set.h"
#include "formats/output_format.h"
#include "formats/paper.h"
#include "test_fuzz_check.h"

namespace bestiary::cli {
namespace {

std::vector<std::string> wordsOf(std::string_view bytes) {
  std::vector<std::string> words;
  if (bytes.empty()) return words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find('\0', start);
    words.emplace_back(bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return words;
    start = end + 1;
  }
}

// The built-in sets, loaded once: finding an entry reads a loaded set.
const CreatureTable& builtinSet(int number) {
  static const std::vector<std::unique_ptr<CreatureTable>> tables = [] {
    std::vector<std::unique_ptr<CreatureTable>> loaded;
    RandomGenerator random;
    for (int set = 1; set <= 6; ++set) loaded.push_back(loadedSet({set}, random));
    return loaded;
  }();
  return *tables[static_cast<std::size_t>(number - 1)];
}

template <typename Lookup>
void refusedOnlyAsUsage(Lookup lookup) {
  try {
    lookup();
  } catch (const UsageError& error) {
    FUZZ_CHECK(*error.what() != '\0', "an empty usage error");
  }
}

// The names the commands look up, as they look them up.
void lookUpNames(const Invocation& invocation) {
  if (!invocation.set.empty()) {
    refusedOnlyAsUsage([&] {
      const ChosenSet set = chooseSet(invocation.set, {});
      FUZZ_CHECK(set.number >= 1 && set.number <= 6 && !set.user, invocation.set);
      const CreatureTable& table = builtinSet(set.number);
      // As export does: the first entry that fits nothing refuses the command.
      refusedOnlyAsUsage([&] {
        for (const std::string& entry : invocation.entries) {
          const int found = findEntry(table, entry, set.number);
          FUZZ_CHECK(found >= 1 && found <= creatureCountOf(table), entry);
        }
      });
      if (!invocation.entry.empty()) {
        const int found = findEntry(table, invocation.entry, set.number);
        FUZZ_CHECK(found >= 1 && found <= creatureCountOf(table), invocation.entry);
      }
    });
  }
  if (const OutputFormat* format = outputFormatNamed(invocation.format)) {
    FUZZ_CHECK(format->name == invocation.format, invocation.format);
  }
  (void)paperNamed(invocation.paper);
}

// What the program does with the outcomes that return to it.
void runAsTheProgram(const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  const CommandLineOutcome outcome = runCommandLine(words, out, err);
  if (outcome.exitStatus == 0) {
    FUZZ_CHECK(err.str().empty(), err.str());
    return;
  }
  // A refused command line starts nothing.
  FUZZ_CHECK(!outcome.interactive && !outcome.serve, "started after: " + err.str());
  FUZZ_CHECK(outcome.exitStatus == kExitUsage, err.str());
  // One line, whatever was typed.
  const std::string line = err.str();
  FUZZ_CHECK(!line.empty() && line.find('\n') == line.size() - 1, line);
}

}  // namespace
}  // namespace bestiary::cli

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bestiary::cli;
  const std::vector<std::string> words = wordsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  Invocation invocation;
  try {
    invocation = parseCommandLine(words);
  } catch (const UsageError&) {
    runAsTheProgram(words);
    return 0;
  }
  // Help and version are answered before anything else is settled.
  if (invocation.command != Command::help && invocation.command != Command::version) {
    FUZZ_CHECK(!invocation.format.empty(), "no format");
  }
  lookUpNames(invocation);
  switch (invocation.command) {
    case Command::interactive:
    case Command::serve:
    case Command::help:
    case Command::version:
      runAsTheProgram(words);
      break;
    default:
      break;
  }
  return 0;
}
