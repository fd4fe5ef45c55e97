#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bestiary::cli {

// What a shell may complete, taken from the command table and the lookups.
struct CompletionWords {
  struct CommandWords {
    std::string name;
    std::string summary;  // the first clause of its help
    std::vector<std::string> options;  // its own, as the argument reader takes them
    std::vector<std::string> positionals;  // SET, ENTRY, HABITAT, CODE, SHELL
    bool lastTakesMany = false;
  };
  // How an option's value is completed.
  enum class Value { none, file, directory, path, format, paper, layout };
  struct ValueOption {
    std::string name;
    Value value;
  };
  std::vector<CommandWords> commands;
  std::vector<std::string> optionsBeforeCommand;
  std::vector<std::string> optionsAnywhere;  // besides each command's own
  std::vector<ValueOption> valueOptions;  // every option that takes a value
  std::vector<std::string> formats;
  std::vector<std::string> papers;
  std::vector<std::string> layouts;
  std::vector<std::string> sets;
  std::vector<std::string> habitats;
  std::vector<std::string> shells;
};

// The words of this program's command line.
CompletionWords completionWords();

// The shells a script is written for: bash, zsh, fish.
const std::vector<std::string>& completionShells();

// The completion script for a shell of completionShells(); nothing for any other.
std::optional<std::string> completionScript(std::string_view shell, const CompletionWords& words);

}  // namespace bestiary::cli
