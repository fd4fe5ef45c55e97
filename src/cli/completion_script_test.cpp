#include "cli/completion_script.h"

#include <gtest/gtest.h>

#include <set>

#include "cli/command_table.h"
#include "cli/habitat_lookup.h"
#include "cli/set_lookup.h"

namespace bestiary::cli {
namespace {

using Value = CompletionWords::Value;

// Every built-in set and habitat can be reached by a word the shells offer,
// and every word offered picks the one it was offered for.
TEST(Completion, TheOfferedNamesReachEverySetAndHabitat) {
  const CompletionWords words = completionWords();
  std::set<int> sets;
  for (const std::string& name : words.sets) sets.insert(chooseSet(name, {}).number);
  EXPECT_EQ(sets, (std::set<int>{1, 2, 3, 4, 5, 6}));
  std::set<long> habitats;
  for (const std::string& name : words.habitats) habitats.insert(chooseHabitat(name));
  EXPECT_EQ(habitats.size(), 15u);
  EXPECT_NE(std::find(words.sets.begin(), words.sets.end(), "dinosaurs"), words.sets.end());
  EXPECT_NE(std::find(words.habitats.begin(), words.habitats.end(), "savanna"), words.habitats.end());
}

TEST(Completion, CommandsAndOptionsComeFromTheCommandTable) {
  const CompletionWords words = completionWords();
  ASSERT_EQ(words.commands.size(), commandTable().size());
  for (std::size_t i = 0; i < words.commands.size(); ++i) {
    EXPECT_EQ(words.commands[i].name, commandTable()[i].name);
    EXPECT_EQ(words.commands[i].options.size(), commandTable()[i].options.size()) << words.commands[i].name;
  }
  const std::pair<const char*, Value> values[] = {
      {"-o", Value::file},          {"--sets", Value::path},   {"--dir", Value::directory},
      {"--format", Value::format},  {"--paper", Value::paper}, {"--seed", Value::none},
      {"--count", Value::none},     {"--layout", Value::layout},
  };
  for (const auto& [option, value] : values) {
    const auto found = std::find_if(words.valueOptions.begin(), words.valueOptions.end(),
                                    [&](const CompletionWords::ValueOption& taken) { return taken.name == option; });
    ASSERT_NE(found, words.valueOptions.end()) << option;
    EXPECT_EQ(found->value, value) << option;
  }
  // Flags take no value: the word after them is an argument of its own.
  for (const char* flag : {"--table", "--booklet", "-h"}) {
    EXPECT_TRUE(std::none_of(words.valueOptions.begin(), words.valueOptions.end(),
                             [&](const CompletionWords::ValueOption& taken) { return taken.name == flag; }))
        << flag;
  }
  EXPECT_EQ(words.formats, (std::vector<std::string>{"text", "doc", "json", "markdown", "html"}));
  // A shell shows the first clause of the help's summary.
  EXPECT_EQ(words.commands[3].summary, "the sheet of one creature");
  EXPECT_EQ(words.commands[5].summary, "the sheet of a character profile");
  EXPECT_EQ(words.papers, (std::vector<std::string>{"a4", "letter"}));
  EXPECT_EQ(words.layouts, (std::vector<std::string>{"sheets", "cards"}));
}

TEST(Completion, AScriptForEachShellAndNoOther) {
  const CompletionWords words = completionWords();
  for (const std::string& shell : completionShells()) {
    const std::optional<std::string> script = completionScript(shell, words);
    ASSERT_TRUE(script) << shell;
    // The script names the command it completes; the shells themselves try it
    // in the end-to-end test.
    EXPECT_NE(script->find("bestiary"), std::string::npos) << shell;
    EXPECT_NE(script->find("dinosaurs"), std::string::npos) << shell;
  }
  EXPECT_FALSE(completionScript("tcsh", words));
  EXPECT_FALSE(completionScript("", words));
}

}  // namespace
}  // namespace bestiary::cli
