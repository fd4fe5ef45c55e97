#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

#include "cli/usage_error.h"

namespace bestiary::cli {

namespace {

constexpr long kHighestSeed = 65535;

struct CommandInfo {
  Command command;
  const char* name;
  const char* summary;
  const char* usage;
};

constexpr CommandInfo kCommands[] = {
    {Command::sets, "sets", "the seven sets", "bestiary sets [-o FILE]"},
    {Command::list, "list", "the creatures of a set", "bestiary list SET [-o FILE]"},
    {Command::habitats, "habitats", "the fifteen habitats", "bestiary habitats [-o FILE]"},
    {Command::sheet, "sheet", "one creature's sheet",
     "bestiary sheet SET ENTRY [--seed N] [--format F] [-o FILE]"},
    {Command::encounter, "encounter", "animals of a habitat",
     "bestiary encounter HABITAT [--count N | --table] [--seed N] [--format F] [-o FILE]"},
    {Command::profile, "profile", "the sheet of a character profile",
     "bestiary profile CODE [--seed N] [--format F] [-o FILE]"},
    {Command::exportFiles, "export", "export files of a set",
     "bestiary export SET [ENTRY...] [--seed N] [--format F] [--dir DIR]"},
    {Command::catalogue, "catalogue", "a built-in set as a set file", "bestiary catalogue SET [-o FILE]"},
};

const CommandInfo& infoOf(const std::string& name) {
  for (const CommandInfo& info : kCommands) {
    if (name == info.name) return info;
  }
  throw std::logic_error("no command " + name);
}

std::string commandNames() {
  std::string names;
  for (const CommandInfo& info : kCommands) names += std::string(names.empty() ? "" : ", ") + info.name;
  return names;
}

std::string optionNames(const CLI::App& command) {
  std::string names;
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_positional()) continue;
    std::string name = option->get_name(false, true);
    names += (names.empty() ? "" : ", ") + name.substr(0, name.find(','));
  }
  return names;
}

StartSeed seedOf(const std::string& text) {
  const std::optional<long> seed = wholeNumberIn(text, 0, kHighestSeed);
  if (!seed) throw UsageError("seed \"" + text + "\" is out of range; a seed is a whole number 0-65535");
  return static_cast<std::uint16_t>(*seed);
}

// Everything CLI11 leaves over is a mistake: name the first one.
void refuseLeftovers(const CLI::App& app, const CLI::App* command) {
  const CLI::App& holder = command ? *command : app;
  const std::vector<std::string> left = holder.remaining();
  if (left.empty()) return;
  const std::string& first = left.front();
  if (first.size() > 1 && first[0] == '-') {
    if (command) {
      throw UsageError("unknown option \"" + first + "\" for " + command->get_name() +
                       "; its options: " + optionNames(*command));
    }
    throw UsageError("unknown option \"" + first + "\"; options: -h, --help, --version, --seed, --sets");
  }
  if (!command) throw UsageError("unknown command \"" + first + "\"; commands: " + commandNames());
  throw UsageError("unexpected argument \"" + first + "\" for " + command->get_name() + "; usage: " +
                   infoOf(command->get_name()).usage);
}

// The arguments a command cannot do without.
void refuseMissing(const Invocation& invocation) {
  const char* missing = nullptr;
  switch (invocation.command) {
    case Command::list:
    case Command::exportFiles:
    case Command::catalogue:
      if (invocation.set.empty()) missing = "SET";
      break;
    case Command::sheet:
      if (invocation.set.empty() || invocation.entry.empty()) missing = "SET and ENTRY";
      break;
    case Command::encounter:
      if (invocation.habitat.empty()) missing = "HABITAT";
      break;
    case Command::profile:
      if (invocation.profileCode.empty()) missing = "CODE";
      break;
    default:
      break;
  }
  if (!missing) return;
  for (const CommandInfo& info : kCommands) {
    if (info.command == invocation.command) {
      throw UsageError(std::string(info.name) + " needs " + missing + "; usage: " + info.usage);
    }
  }
}

}  // namespace

std::optional<long> wholeNumberIn(const std::string& text, long lowest, long highest) {
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || text[0] == '-') return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

Invocation parseCommandLine(const std::vector<std::string>& arguments) {
  Invocation invocation;
  std::string seed;
  std::string commandSeed;
  bool version = false;

  CLI::App app("bestiary");
  app.set_help_flag("-h,--help");
  app.allow_extras();
  app.require_subcommand(0, 1);
  const CLI::Option* seedOption = app.add_option("--seed", seed);
  app.add_option("--sets", invocation.setPaths);
  app.add_flag("--version", version);

  const CLI::Option* countOption = nullptr;
  std::vector<std::pair<CLI::App*, Command>> commands;
  std::vector<const CLI::Option*> commandSeeds;
  for (const CommandInfo& info : kCommands) {
    CLI::App* command = app.add_subcommand(info.name, info.summary);
    command->allow_extras();
    commands.emplace_back(command, info.command);
    commandSeeds.push_back(command->add_option("--seed", commandSeed));
    switch (info.command) {
      case Command::list:
      case Command::catalogue:
        command->add_option("SET", invocation.set);
        break;
      case Command::sheet:
        command->add_option("SET", invocation.set);
        command->add_option("ENTRY", invocation.entry);
        break;
      case Command::encounter:
        command->add_option("HABITAT", invocation.habitat);
        countOption = command->add_option("--count", invocation.count);
        command->add_flag("--table", invocation.table);
        break;
      case Command::profile:
        command->add_option("CODE", invocation.profileCode);
        break;
      case Command::exportFiles:
        command->add_option("SET", invocation.set);
        command->add_option("ENTRY", invocation.entries);
        command->add_option("--dir", invocation.directory);
        break;
      default:
        break;
    }
    const bool writesSheets = info.command == Command::sheet || info.command == Command::encounter ||
                              info.command == Command::profile || info.command == Command::exportFiles;
    if (writesSheets) command->add_option("--format", invocation.format);
    if (info.command != Command::exportFiles) command->add_option("-o", invocation.outputFile);
  }

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    invocation.command = Command::help;
    return invocation;
  } catch (const CLI::ParseError& error) {
    throw UsageError(std::string(error.what()) + "; see bestiary --help");
  }

  const CLI::App* chosen = nullptr;
  for (const auto& [command, name] : commands) {
    if (!command->parsed()) continue;
    chosen = command;
    invocation.command = name;
  }
  if (version) {
    invocation.command = Command::version;
    return invocation;
  }
  refuseLeftovers(app, nullptr);
  if (chosen) refuseLeftovers(app, chosen);
  refuseMissing(invocation);
  if (invocation.table && countOption->count() > 0) {
    throw UsageError("--table and --count do not go together: a table always has eleven rows");
  }
  if (invocation.format.empty()) invocation.format = invocation.command == Command::exportFiles ? "doc" : "text";
  // Only the chosen command's options can have been given.
  const bool commandSeedGiven = std::any_of(commandSeeds.begin(), commandSeeds.end(),
                                            [](const CLI::Option* option) { return option->count() > 0; });
  if (commandSeedGiven) {
    invocation.seed = seedOf(commandSeed);
  } else if (seedOption->count() > 0) {
    invocation.seed = seedOf(seed);
  }
  return invocation;
}

}  // namespace bestiary::cli
