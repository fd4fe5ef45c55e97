#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_writer.h"

namespace bestiary::files {

// Whole files written into one directory under names the program made up,
// each as a FileWriter writes one, but made durable together: every target is
// either its old content or the complete new file, even after a crash, with
// one sync for the whole batch instead of one for each file. A file that
// fails to be added leaves nothing behind; the files added before it are
// still committed by commit().
class FileBatch {
 public:
  // stagingDirectory as for FileWriter.
  FileBatch(std::filesystem::path directory, std::filesystem::path stagingDirectory);
  ~FileBatch();

  // Hands the file's bytes to write piece by piece as contents makes them,
  // so no file is ever held whole in memory; contents that throw leave no
  // file behind. FileError naming directory/name (the bare name in ".").
  using Contents = std::function<void(const std::function<void(std::string_view)>& write)>;
  void add(const std::string& name, const Contents& contents);
  void add(const std::string& name, std::string_view bytes);
  // Every pending file is dealt with; the first FileError is thrown after. A
  // failed sync commits none of them and names the directory; any other
  // failure loses only its own file and names it.
  void commit();
  // The names commit() has given so far, in the order they were added.
  const std::vector<std::string>& committedNames() const { return committedNames_; }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  std::filesystem::path staging_;
  std::vector<std::pair<std::string, std::unique_ptr<FileWriter>>> pending_;
  std::vector<std::string> committedNames_;
};

}  // namespace bestiary::files
