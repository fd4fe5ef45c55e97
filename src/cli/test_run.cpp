#include "cli/test_run.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bestiary::cli::testing {

RunResult run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const CommandLineOutcome outcome = runCommandLine(arguments, out, err);
  return {outcome.exitStatus, outcome.interactive, out.str(), err.str()};
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bestiary-cli-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDirectory::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchDirectory::file(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace bestiary::cli::testing
