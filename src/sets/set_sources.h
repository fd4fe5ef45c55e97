#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "sets/user_set.h"

namespace bestiary {

// The menu numbers user sets from 10 (so 8 and 9 keep their meaning) and shows
// eight of them: one row each between the seven sets and the entry row.
inline constexpr int kFirstUserSet = 10;
inline constexpr int kMostUserSets = 8;

// Exit statuses (the BSD sysexits values): a set file with bad data, and a
// set path that cannot be read.
inline constexpr int kExitDataError = 65;
inline constexpr int kExitNoInput = 66;

// The sets cannot be used: one line per problem, and the exit status.
struct SetLoadError : std::runtime_error {
  SetLoadError(const std::string& lines, int status) : std::runtime_error(lines), exitStatus(status) {}
  int exitStatus;
};

// Where the user keeps sets without naming them: $XDG_DATA_HOME/bestiary/sets,
// or ~/.local/share/bestiary/sets when that variable is unset or empty.
// Nothing without a home either.
std::optional<std::filesystem::path> defaultSetDirectory(const char* xdgDataHome, const char* home);

// The set files in the order they are numbered: each path given (a directory
// stands for its *.csv files in name order), then those of the data directory
// when it exists.
std::vector<std::filesystem::path> setFilesOf(const std::vector<std::filesystem::path>& paths,
                                              const std::optional<std::filesystem::path>& dataDirectory);

// Reads and checks every set file; with any problem in any of them, throws
// SetLoadError naming them all (65), or the path that cannot be read (66).
// A file whose typographic characters were replaced writes one line saying
// so to `warnings`.
std::vector<UserSet> loadUserSets(const std::vector<std::filesystem::path>& paths,
                                  const std::optional<std::filesystem::path>& dataDirectory, std::ostream& warnings);

}  // namespace bestiary
