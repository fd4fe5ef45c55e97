#pragma once

// Test support: runs the command line in-process and keeps what it wrote.

#include <string>
#include <vector>

#include "cli/command_line_main.h"
#include "files/test_scratch_directory.h"

namespace bestiary::cli::testing {

struct RunResult {
  int status = 0;
  bool interactive = false;
  bool serve = false;
  std::string out;
  std::string err;
};

RunResult run(const std::vector<std::string>& arguments);

using bestiary::testing::ScratchDirectory;

}  // namespace bestiary::cli::testing
