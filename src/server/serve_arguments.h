#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "sources/random.h"

namespace bestiary::server {

// What `bestiary serve` asks of the server program, which it starts with
// these already read and checked: the web stack is loaded by that program
// alone, never by every start of bestiary. Header only, so that bestiary
// writes them without linking the server.
struct ServeOptions {
  std::string bind;
  std::optional<int> port;  // none for the first free one from 8080
  StartSeed seed;
  std::optional<std::filesystem::path> setDirectory;  // where the user keeps sets without naming them
  std::vector<std::string> setPaths;  // --sets, in order
};

// The arguments after the program name, one place each, an absent value
// empty, so that no path or address is ever taken for anything else.
inline std::vector<std::string> serveArguments(const ServeOptions& options) {
  std::vector<std::string> arguments{options.bind, options.port ? std::to_string(*options.port) : "",
                                     options.seed ? std::to_string(*options.seed) : "",
                                     options.setDirectory ? options.setDirectory->string() : ""};
  arguments.insert(arguments.end(), options.setPaths.begin(), options.setPaths.end());
  return arguments;
}

// The options from serveArguments' output; nothing for anything else.
inline std::optional<ServeOptions> readServeArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() < 4 || arguments[0].empty()) return std::nullopt;
  const auto number = [](const std::string& text, int low, int high, std::optional<int>& into) {
    if (text.empty()) return true;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    into = value;
    return true;
  };
  ServeOptions options;
  options.bind = arguments[0];
  std::optional<int> seed;
  if (!number(arguments[1], 1, 65535, options.port) || !number(arguments[2], 0, 65535, seed)) return std::nullopt;
  if (seed) options.seed = static_cast<std::uint16_t>(*seed);
  if (!arguments[3].empty()) options.setDirectory = arguments[3];
  options.setPaths.assign(arguments.begin() + 4, arguments.end());
  return options;
}

}  // namespace bestiary::server
