#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "console/output_channel.h"
#include "console/text_screen.h"

namespace bestiary::cli {

// Where a command's output goes: standard output, or a file that takes its
// name only once it is complete, so a failure never leaves part of it (nor
// spoils a file it would replace). Failures throw OutputError.
class OutputTarget {
 public:
  // An empty file name means standard output.
  OutputTarget(std::ostream& standardOutput, const std::string& file);
  void write(std::string_view bytes);
  // Flushes standard output, or gives the file its name.
  void finish();

 private:
  [[noreturn]] void fail(const std::string& reason) const;

  std::ostream& standardOutput_;
  std::string file_;
  TextScreen unseen_;
  OutputChannels channels_;
};

// Adds one whole file to a batch written into one directory the same safe way.
void writeWholeFile(FileBatch& batch, const std::string& name, std::string_view bytes);
// Gives the batch's files their names; the error names the directory.
void commitWholeFiles(FileBatch& batch);

}  // namespace bestiary::cli
