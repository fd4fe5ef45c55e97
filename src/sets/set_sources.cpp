#include "sets/set_sources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "sets/set_file.h"

namespace bestiary {

namespace {

// Far above any set: 80 creatures with the longest descriptions the box takes.
constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

bool isSetFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return extension == ".csv";
}

std::vector<std::filesystem::path> setFilesIn(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (isSetFile(entry.path()) && !entry.is_directory()) files.push_back(entry.path());
  }
  if (error) throw SetLoadError(directory.string() + ": cannot be read: " + error.message(), kExitNoInput);
  std::sort(files.begin(), files.end());
  return files;
}

std::string cannotRead(const std::filesystem::path& path) {
  return path.string() + ": cannot be read: " + std::strerror(errno);
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SetLoadError(cannotRead(path), kExitNoInput);
  std::error_code error;
  if (std::filesystem::file_size(path, error) > kLargestFile) {
    throw SetLoadError(path.string() + ":1:name: the file is larger than 4 MB; a set of 80 creatures is far smaller",
                       kExitDataError);
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::optional<std::filesystem::path> defaultSetDirectory(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / "bestiary" / "sets";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "bestiary" / "sets";
  return std::nullopt;
}

std::vector<std::filesystem::path> setFilesOf(const std::vector<std::filesystem::path>& paths,
                                              const std::optional<std::filesystem::path>& dataDirectory) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& path : paths) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      const std::vector<std::filesystem::path> inside = setFilesIn(path);
      files.insert(files.end(), inside.begin(), inside.end());
    } else {
      files.push_back(path);
    }
  }
  std::error_code error;
  if (dataDirectory && std::filesystem::is_directory(*dataDirectory, error)) {
    const std::vector<std::filesystem::path> inside = setFilesIn(*dataDirectory);
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

std::vector<UserSet> loadUserSets(const std::vector<std::filesystem::path>& paths,
                                  const std::optional<std::filesystem::path>& dataDirectory) {
  const std::vector<std::filesystem::path> files = setFilesOf(paths, dataDirectory);
  std::vector<UserSet> sets;
  std::string problems;
  for (const std::filesystem::path& file : files) {
    const SetFileReading reading = readSetFile(file, bytesOf(file));
    for (const SetProblem& problem : reading.problems) problems += problemText(file, problem) + "\n";
    if (reading.set) sets.push_back(*reading.set);
  }
  if (!problems.empty()) throw SetLoadError(problems.substr(0, problems.size() - 1), kExitDataError);
  if (sets.size() > static_cast<std::size_t>(kMostUserSets)) {
    throw SetLoadError(std::to_string(sets.size()) + " user sets; the menu shows at most " +
                           std::to_string(kMostUserSets) + " (numbers " + std::to_string(kFirstUserSet) + "-" +
                           std::to_string(kFirstUserSet + kMostUserSets - 1) + ")",
                       kExitDataError);
  }
  return sets;
}

}  // namespace bestiary
