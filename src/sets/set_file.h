#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sets/user_set.h"

namespace bestiary {

// What is wrong with a set file, where: the line (1-based) and the column's
// name, or "file name" for the set's title.
struct SetProblem {
  int line = 0;
  std::string column;
  std::string message;  // what is wrong; the valid range
};

// The set a file holds, or every problem found in it (up to a limit).
struct SetFileReading {
  std::optional<UserSet> set;
  std::vector<SetProblem> problems;  // the first kMostProblems
  std::size_t problemsNotShown = 0;  // found beyond them
  // The typographic characters replaced by plain ones, on the first: a warning.
  std::optional<SetProblem> replaced;
};

// A file's problems are all found, and the first this many shown: the
// first ones show what to fix, a count the rest.
inline constexpr std::size_t kMostProblems = 20;
// The index screen shows 80 creatures in four columns of 20 rows above its
// entry row; numbers past 99 would not fit its " ##." either.
inline constexpr int kMostCreatures = 80;

// Reads and checks the bytes of a set file. The title comes from the file
// name: its stem, each underscore shown as a blank.
SetFileReading readSetFile(const std::filesystem::path& source, std::string_view bytes);

// "FILE:LINE:COLUMN: message", the form every problem is reported in.
std::string problemText(const std::filesystem::path& source, const SetProblem& problem);

// "FILE: N more problems ...", after the problems shown; empty with none.
std::string problemsNotShownText(const std::filesystem::path& source, const SetFileReading& reading);

}  // namespace bestiary
