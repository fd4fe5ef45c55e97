#pragma once

// Test support: runs the command line in-process and keeps what it wrote.

#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_line_main.h"

namespace bestiary::cli::testing {

struct RunResult {
  int status = 0;
  bool interactive = false;
  std::string out;
  std::string err;
};

RunResult run(const std::vector<std::string>& arguments);

// A private empty directory, removed with everything in it.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::vector<std::string> files() const;
  std::string file(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace bestiary::cli::testing
