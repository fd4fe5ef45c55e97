#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "files/file_batch.h"
#include "files/file_writer.h"

namespace bestiary::cli {

// Where a command's output goes: standard output, or the file the user named
// with -o, written as files::FileWriter writes a name the user chose (a new
// or replaced file appears only once complete; a FIFO or device is written
// as a stream). A name of the process's own standard output or error
// (/dev/stdout, /dev/fd/2, ...) is that stream. Failures throw OutputError
// naming the file as typed.
class OutputTarget {
 public:
  // Standard output.
  explicit OutputTarget(std::ostream& standardOutput);
  // An empty file name, or "-", means standard output; stagingDirectory as
  // for files::FileWriter.
  OutputTarget(std::ostream& standardOutput, std::ostream& standardError, const std::string& file,
               const std::filesystem::path& stagingDirectory);
  void write(std::string_view bytes);
  // Flushes standard output, or completes the file under its name.
  void finish();

 private:
  // The stream written when there is no file writer, and its name in errors.
  std::ostream* stream_;
  std::string file_;
  std::unique_ptr<files::FileWriter> writer_;
};

// Creates the directory, with its parents, when it is missing; OutputError
// naming it when it cannot be made.
void makeDirectory(const std::filesystem::path& directory);

// Adds one whole file to a batch written into one directory the same safe way,
// its bytes written as contents makes them.
void writeWholeFile(files::FileBatch& batch, const std::string& name, const files::FileBatch::Contents& contents);
// Gives the batch's files their names; the error names the file that failed
// (the directory when the whole batch could not be synced).
void commitWholeFiles(files::FileBatch& batch);

// The error line's account of a file error: "cannot write "NAME": reason".
[[noreturn]] void failOn(const std::string& target, int error);

}  // namespace bestiary::cli
