/*
 * Turns the paths a user gives, plus an optional data directory, into checked creature sets.
 * loadUserSets drives it: setFilesOf expands directories into an ordered file list, bytesOf
 * fetches each file within a size limit, and readSetFile parses the bytes. A path that cannot be
 * read stops the load at once with a SetLoadError, while bad data is gathered over the files and
 * thrown after the last one.
 */
#include "sets/set_sources.h"

#include <algorithm>
#include <cctype>

#include "files/file_error.h"
#include "files/regular_file.h"
#include "sets/set_file.h"
#include "text/utf8_text.h"

namespace bestiary {

namespace {

// Far above any set: 80 creatures with the longest descriptions the box takes.
constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

bool isSetFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // Lower-cased so that WOLVES.CSV counts too. std::tolower is undefined for negative values other
  // than EOF, which bytes above 127 can be where char is signed, hence the cast.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return extension == ".csv";
}

// The path as a message shows it: one line that moves no cursor.
std::string shownPath(const std::filesystem::path& path) { return printableText(path.string()); }

std::string cannotRead(const std::filesystem::path& path, const std::string& reason) {
  return shownPath(path) + ": cannot be read: " + reason;
}

// Nothing in the directory is followed here: a link that loops or leads where
// no one may read is kept, and reading it names the path.
std::vector<std::filesystem::path> setFilesIn(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A failed open or step sets error and ends the loop; the throw below then drops the names
  // gathered so far, so a partial listing is not returned.
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code statusError;
    // A directory named *.csv is no set file; one that cannot be told is read, and refused.
    if (isSetFile(entry->path()) && !entry->is_directory(statusError)) files.push_back(entry->path());
  }
  if (error) throw SetLoadError(cannotRead(directory, files::systemReason(error.value())), kExitNoInput);
  // Directory order is unspecified, so sorting keeps the numbering stable. Names compare as text:
  // 10.csv comes before 2.csv.
  std::sort(files.begin(), files.end());
  return files;
}

std::string bytesOf(const std::filesystem::path& path) {
  using Outcome = files::RegularFileReading::Outcome;
  files::RegularFileReading reading = files::readRegularFile(path, kLargestFile);
  switch (reading.outcome) {
    case Outcome::read:
      break;
    case Outcome::tooLarge:
      throw SetLoadError(shownPath(path) + ":1:name: the file is larger than 4 MB; a set of 80 creatures is far smaller",
                         kExitDataError);
    case Outcome::notRegular:
      throw SetLoadError(cannotRead(path, "it is " + reading.reason + "; a set is a regular file"), kExitNoInput);
    case Outcome::failed:
      throw SetLoadError(cannotRead(path, reading.reason), kExitNoInput);
  }
  // bytes is a member, which a plain return would copy; the move spares duplicating up to 4 MB.
  return std::move(reading.bytes);
}

}  // namespace

std::optional<std::filesystem::path> defaultSetDirectory(const char* xdgDataHome, const char* home) {
  // Null is tested before the first character is read, so an unset and an empty variable both fall
  // through to the next choice.
  if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / "bestiary" / "sets";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "bestiary" / "sets";
  return std::nullopt;
}

std::vector<std::filesystem::path> setFilesOf(const std::vector<std::filesystem::path>& paths,
                                              const std::optional<std::filesystem::path>& dataDirectory) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& path : paths) {
    std::error_code error;
    // A missing path gives false here and is listed as a file, leaving bytesOf to report it. A
    // file given by name is taken whatever its extension, and one given twice is listed twice.
    if (std::filesystem::is_directory(path, error)) {
      const std::vector<std::filesystem::path> inside = setFilesIn(path);
      files.insert(files.end(), inside.begin(), inside.end());
    } else {
      files.push_back(path);
    }
  }
  std::error_code error;
  // An absent data directory is skipped silently, but one that exists and cannot be listed still
  // throws from setFilesIn.
  if (dataDirectory && std::filesystem::is_directory(*dataDirectory, error)) {
    const std::vector<std::filesystem::path> inside = setFilesIn(*dataDirectory);
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

std::vector<UserSet> loadUserSets(const std::vector<std::filesystem::path>& paths,
                                  const std::optional<std::filesystem::path>& dataDirectory, std::ostream& warnings) {
  const std::vector<std::filesystem::path> files = setFilesOf(paths, dataDirectory);
  std::vector<UserSet> sets;
  std::string problems;
  for (const std::filesystem::path& file : files) {
    const SetFileReading reading = readSetFile(file, bytesOf(file));
    if (reading.replaced) warnings << problemText(file, *reading.replaced) << '\n' << std::flush;
    for (const SetProblem& problem : reading.problems) problems += problemText(file, problem) + "\n";
    if (reading.problemsNotShown > 0) problems += problemsNotShownText(file, reading) + "\n";
    if (reading.set) sets.push_back(*reading.set);
  }
  if (!problems.empty()) throw SetLoadError(problems.substr(0, problems.size() - 1), kExitDataError);
  // Counted only once the data has proved good. Numbers start at 10 and 8 sets fit, so a ninth
  // throws and the message gives 10-17.
  if (sets.size() > static_cast<std::size_t>(kMostUserSets)) {
    throw SetLoadError(std::to_string(sets.size()) + " user sets; the menu shows at most " +
                           std::to_string(kMostUserSets) + " (numbers " + std::to_string(kFirstUserSet) + "-" +
                           std::to_string(kFirstUserSet + kMostUserSets - 1) + ")",
                       kExitDataError);
  }
  return sets;
}

}  // namespace bestiary
