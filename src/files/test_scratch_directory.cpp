/*
 * Makes a uniquely named directory for a test, lists and reads the files in it, and removes it
 * with its contents in the destructor.
 */
#include "files/test_scratch_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bestiary::testing {

ScratchDirectory::ScratchDirectory() {
  // mkdtemp writes the name it chose over the six X's, so afterwards pattern holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "bestiary-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory: " + pattern);
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Entries cannot be removed from a directory its owner may not write to. Errors go to a
  // variable, since a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDirectory::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives no particular order; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchDirectory::file(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace bestiary::testing
