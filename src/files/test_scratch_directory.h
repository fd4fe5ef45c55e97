#pragma once

// Test support: a private empty directory for files a test writes.

#include <filesystem>
#include <string>
#include <vector>

namespace bestiary::testing {

// Made empty under the system's temporary directory, and removed with
// everything in it (made writable first, as some tests lock it).
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The names of the files in it, in order.
  std::vector<std::string> files() const;
  // The bytes of one of its files; empty when absent.
  std::string file(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace bestiary::testing
