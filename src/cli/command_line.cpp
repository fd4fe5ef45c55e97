#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "cli/command_table.h"
#include "cli/usage_error.h"
#include "text/comma_list.h"

namespace bestiary::cli {

namespace {

constexpr long kHighestSeed = 65535;
constexpr long kHighestPort = 65535;

const CommandInfo* commandNamed(const std::string& name) {
  for (const CommandInfo& info : commandTable()) {
    if (name == info.name) return &info;
  }
  return nullptr;
}

std::string commandNames() {
  return commaList(commandTable(), [](const CommandInfo& info) { return info.name; });
}

bool takesOption(const CommandInfo& info, const std::string& name) {
  return std::any_of(info.options.begin(), info.options.end(), [&](const char* option) { return name == option; });
}

std::string optionNames(const CommandInfo& info) {
  std::string names = "-h, --seed";
  for (const char* option : info.options) names += std::string(", ") + option;
  return names;
}

// An option that takes a value: its name, what the value is called in the
// error lines, and the field of the invocation it fills (none for --port,
// whose number is read once the words around it are checked, as the seed's).
struct ValueOption {
  const char* name;
  const char* valueName;
  std::string Invocation::*field;
};

constexpr ValueOption kValueOptions[] = {
    {"-o", "FILE", &Invocation::outputFile},   {"--format", "F", &Invocation::format},
    {"--dir", "DIR", &Invocation::directory},  {"--paper", "P", &Invocation::paper},
    {"--count", "N", &Invocation::count},      {"--rerolls", "N", &Invocation::rerolls},
    {"--animal", "N", &Invocation::animal},    {"--port", "N", nullptr},
    {"--bind", "ADDR", &Invocation::bind},     {"--markdown-style", "STYLE", &Invocation::markdownStyle},
    {"--scale", "S", &Invocation::scale},      {"--layout", "L", &Invocation::layout},
};

const ValueOption* valueOptionNamed(const std::string& name) {
  for (const ValueOption& option : kValueOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// What each value-taking option holds, for the error lines.
const char* valueNameOf(const std::string& option) {
  if (option == "--sets") return "PATH";
  const ValueOption* named = valueOptionNamed(option);
  return named ? named->valueName : "N";
}

// Options whose value may be the next word.
bool takesValue(const std::string& word) {
  return word == "--seed" || word == "--sets" || valueOptionNamed(word) != nullptr;
}

int portOf(const std::string& text) {
  return static_cast<int>(wholeNumberArgument("port", text, 1, kHighestPort, "a port is a whole number 1-65535"));
}

StartSeed seedOf(const std::string& text) {
  return static_cast<std::uint16_t>(
      wholeNumberArgument("seed", text, 0, kHighestSeed, "a seed is a whole number 0-65535"));
}

// The arguments, read left to right: options with their values, the command,
// its positional arguments. The first mistake is thrown at once.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  Invocation read() {
    if (asksForHelp()) {
      invocation_.command = Command::help;
      return invocation_;
    }
    while (next_ < arguments_.size()) {
      const std::string& word = arguments_[next_++];
      if (!optionsEnded_ && word == "--") {
        optionsEnded_ = true;
      } else if (!optionsEnded_ && word.size() > 1 && word[0] == '-') {
        readOption(word);
      } else if (!command_) {
        readCommand(word);
      } else {
        readPositional(word);
      }
    }
    if (version_) {
      invocation_.command = Command::version;
      return invocation_;
    }
    if (command_) refuseMissing();
    if (invocation_.table && given("--count")) {
      throw UsageError("--table and --count do not go together: a table always has eleven rows");
    }
    refuseTogether("--animal", {"--count", "--table", "--booklet"});
    refuseTogether("--group", {"--count", "--table", "--booklet", "--rerolls", "--markdown-style"},
                   ": a group is a document of its own, individual i the sheet after i-1 rerolls");
    if (invocation_.command == Command::encounter && given("--group") && !given("--animal")) {
      throw UsageError("--group needs --animal: a group is of one animal (encounter HABITAT --animal N --group)");
    }
    if (invocation_.command == Command::encounter && given("--rerolls") && !given("--animal")) {
      throw UsageError("--rerolls needs --animal: only one animal's sheet is rolled again");
    }
    if (seed_) invocation_.seed = seedOf(*seed_);
    if (port_) invocation_.port = portOf(*port_);
    if (invocation_.format.empty()) {
      invocation_.format = invocation_.command == Command::exportFiles ? "doc" : "text";
    }
    return invocation_;
  }

 private:
  void readCommand(const std::string& word) {
    command_ = commandNamed(word);
    if (!command_) throw UsageError("unknown command \"" + word + "\"; commands: " + commandNames());
    invocation_.command = command_->command;
  }

  void readPositional(const std::string& word) {
    const std::vector<const char*>& slots = command_->positionals;
    const bool room = positionals_ < slots.size() || (command_->lastTakesMany && !slots.empty());
    if (!room) {
      throw UsageError("unexpected argument \"" + word + "\" for " + command_->name + "; usage: " +
                       command_->usage);
    }
    const std::string slot = slots[std::min(positionals_, slots.size() - 1)];
    ++positionals_;
    if (slot == "SET") {
      invocation_.set = word;
    } else if (slot == "ENTRY" && command_->lastTakesMany) {
      invocation_.entries.push_back(word);
    } else if (slot == "ENTRY") {
      invocation_.entry = word;
    } else if (slot == "HABITAT") {
      invocation_.habitat = word;
    } else if (slot == "SHELL") {
      invocation_.shell = word;
    } else {
      invocation_.profileCode = word;
    }
  }

  void readOption(const std::string& word) {
    // --name=value, or -oFILE for the one short option with a value.
    std::string name = word;
    std::optional<std::string> attached;
    if (const auto equals = word.find('='); word.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = word.substr(0, equals);
      attached = word.substr(equals + 1);
    } else if (word.rfind("-o", 0) == 0 && word.size() > 2) {
      name = "-o";
      attached = word.substr(2);
    }
    if (name == "--version" && !command_) {
      version_ = true;
      return;
    }
    if (name == "--sets" && (!command_ || takesOption(*command_, name))) {
      // Given as often as there are places to read sets from.
      invocation_.setPaths.push_back(valueOf(name, attached));
      return;
    }
    if (name != "--seed" && !(command_ && takesOption(*command_, name))) {
      if (command_) {
        throw UsageError("unknown option \"" + word + "\" for " + command_->name + "; its options: " +
                         optionNames(*command_));
      }
      throw UsageError("unknown option \"" + word + "\"; options: -h, --help, --version, --seed, --sets");
    }
    if (std::find(given_.begin(), given_.end(), name) != given_.end()) {
      throw UsageError(name + " is given twice; give it once" +
                       (name == "--seed" ? std::string(" (one seed for the whole run)") : std::string()));
    }
    given_.push_back(name);
    if (name == "--table" || name == "--booklet" || name == "--no-legend") {
      if (attached) throw UsageError(name + " takes no value");
      (name == "--table" ? invocation_.table : name == "--booklet" ? invocation_.booklet : invocation_.noLegend) = true;
      return;
    }
    if (name == "--group") {
      if (attached && attached->empty()) throw UsageError("--group is given an empty value: --group N");
      invocation_.group = attached ? *attached : groupSizeWord();
      return;
    }
    if (name == "--seed") {
      // Its number is checked at the end, after the mistakes in the words around it.
      seed_ = attached ? *attached : nextValue(name);
      return;
    }
    if (name == "--port") {
      port_ = valueOf(name, attached);
      return;
    }
    const ValueOption* option = valueOptionNamed(name);
    if (!option || !option->field) throw std::logic_error("the option " + name + " fills no field");
    invocation_.*option->field = valueOf(name, attached);
  }

  // Whether -h or --help stands among the options, wherever: the value of an
  // option is only its value, whatever it reads ("-o -h" names a file).
  bool asksForHelp() const {
    for (std::size_t at = 0; at < arguments_.size(); ++at) {
      const std::string& word = arguments_[at];
      if (word == "--") return false;
      if (word == "-h" || word == "--help") return true;
      if (takesValue(word)) ++at;
    }
    return false;
  }

  // The size after --group, which may be left out: the next word when it is
  // a number (a negative one is read to be refused as out of range).
  std::string groupSizeWord() {
    if (next_ >= arguments_.size()) return {};
    const std::string& word = arguments_[next_];
    const std::size_t digit = word.size() > 1 && word[0] == '-' ? 1 : 0;
    if (word.size() <= digit || word[digit] < '0' || word[digit] > '9') return {};
    ++next_;
    return word;
  }

  bool given(const std::string& name) const { return std::find(given_.begin(), given_.end(), name) != given_.end(); }

  // why, when given, follows the refusal: what the option does instead.
  void refuseTogether(const std::string& name, std::initializer_list<const char*> others,
                      const std::string& why = "") const {
    if (!given(name)) return;
    for (const char* other : others) {
      if (given(other)) throw UsageError(name + " and " + other + " do not go together" + why);
    }
  }

  // The word after an option that takes one.
  std::string nextValue(const std::string& name) {
    if (next_ >= arguments_.size()) throw UsageError(name + " needs a value: " + name + " " + valueNameOf(name));
    return arguments_[next_++];
  }

  // An option's value, attached or the next word; never empty.
  std::string valueOf(const std::string& name, const std::optional<std::string>& attached) {
    std::string value = attached ? *attached : nextValue(name);
    if (value.empty()) throw UsageError(name + " is given an empty value: " + name + " " + valueNameOf(name));
    return value;
  }

  // The arguments a command cannot do without.
  void refuseMissing() const {
    const std::vector<const char*>& slots = command_->positionals;
    // A word-taking last argument may be left out (export's ENTRY...).
    const std::size_t needed = slots.size() - (command_->lastTakesMany ? 1 : 0);
    if (positionals_ >= needed) return;
    std::string missing;
    for (std::size_t i = 0; i < needed; ++i) missing += std::string(missing.empty() ? "" : " and ") + slots[i];
    throw UsageError(std::string(command_->name) + " needs " + missing + "; usage: " + command_->usage);
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  bool optionsEnded_ = false;
  const CommandInfo* command_ = nullptr;
  std::size_t positionals_ = 0;
  std::vector<std::string> given_;
  bool version_ = false;
  std::optional<std::string> seed_;
  std::optional<std::string> port_;
  Invocation invocation_;
};

}  // namespace

std::optional<long> wholeNumberIn(const std::string& text, long lowest, long highest) {
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || text[0] == '-') return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

long wholeNumberArgument(const std::string& what, const std::string& text, long lowest, long highest,
                         const std::string& rule) {
  if (const std::optional<long> value = wholeNumberIn(text, lowest, highest)) return *value;
  // "-1" and "99999999999999999999" are whole numbers, only not ones we take.
  const std::size_t sign = text.size() > 1 && text[0] == '-' ? 1 : 0;
  const bool whole = text.size() > sign &&
                     std::all_of(text.begin() + static_cast<long>(sign), text.end(), [](char c) {
                       return c >= '0' && c <= '9';
                     });
  throw UsageError(what + " \"" + text + (whole ? "\" is out of range; " : "\" is not a whole number; ") + rule);
}

Invocation parseCommandLine(const std::vector<std::string>& arguments) { return Reader(arguments).read(); }

std::optional<std::string> optionValueName(const std::string& option) {
  if (option == "--seed" || option == "--sets" || valueOptionNamed(option)) return valueNameOf(option);
  return std::nullopt;
}

}  // namespace bestiary::cli
