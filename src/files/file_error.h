#pragma once

#include <stdexcept>
#include <string>

namespace bestiary::files {

// Which part of writing a file failed: opening or creating it, or writing,
// syncing and renaming it. The interactive program numbers its faults by it.
enum class FileStep { open, write };

// A file that could not be written: the step, the system's error code and the
// path as the caller named it. what() is the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(FileStep step, int error, std::string path);

  FileStep step() const { return step_; }
  int error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  FileStep step_;
  int error_;
  std::string path_;
};

// The system's words for an error code, always in English ("No space left on
// device"), whatever the user's locale: the screen shows code page 437, and
// one message reads the same on every machine.
std::string systemReason(int error);

}  // namespace bestiary::files
