#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "files/file_error.h"

namespace bestiary::files {

// Who chose the name a file is written under; it decides what happens to
// whatever stands there already.
enum class NamePolicy {
  // The user named it (-o FILE), as for the shell or an editor: a symbolic
  // link is followed and its target written; a FIFO, device or socket is
  // written directly, as a stream; a file keeps its other hard links, its
  // owner and its group.
  chosenByUser,
  // The program made the name up from a creature's (an export): whatever
  // stands there, a link included, is replaced by a new file and never
  // followed, since the user never pointed at it.
  madeByProgram,
};

// One output file written safely. The bytes go to a hidden temporary
// ".NAME.XXXXXXXX" beside the file, which takes the name only once complete
// and synced, so a failure or a signal leaves the old file as it was. Where
// the file may be written but not replaced (a directory that takes no new
// files, a sticky directory, a file with other names or an owner the
// replacement could not keep), the bytes are staged in an unnamed file in the
// staging directory and copied over the old contents once complete, under an exclusive
// flock of the file, so that concurrent writers each copy whole. A regular file's
// replacement keeps its read and write bits and drops execute and set-id.
// Failures throw FileError naming the path as given.
class FileWriter {
 public:
  // stagingDirectory: $TMPDIR as the program's entry point read it, empty
  // when unset; /tmp is tried after it, or alone.
  FileWriter(std::filesystem::path path, NamePolicy policy, std::filesystem::path stagingDirectory);
  // An unfinished file is dropped: the name keeps what it held.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void write(std::string_view bytes);
  // Completes the file under its name, synced to the disk with its directory.
  void finish();

  // The three steps of finish(), for a batch that syncs many files at once.
  // Closes the temporary without syncing it.
  void close();
  // Gives the closed file its name without syncing the directory; true when
  // that was a rename, which the directory must still make durable.
  bool takeName();
  // The temporary a rename would move, empty when there is none.
  const std::filesystem::path& temporary() const { return temporary_; }
  const std::filesystem::path& path() const { return path_; }
  // Where the file itself lies: the path, or the target of its links.
  const std::filesystem::path& target() const { return target_; }

 private:
  enum class Way { replace, rewrite, direct };

  [[noreturn]] void fail(FileStep step, int error);
  void openDirect(mode_t type);
  bool createTemporary();
  void startRewrite();
  void rewriteTarget();
  void drop();

  std::filesystem::path path_;
  std::filesystem::path target_;
  std::filesystem::path staging_;
  std::filesystem::path temporary_;
  Way way_ = Way::replace;
  int descriptor_ = -1;
  int temporaryNumber_ = -1;
  off_t written_ = 0;
};

// Flushes a directory's entries to the disk, so a rename in it survives a
// crash; a failure loses nothing already written and is not reported.
void syncDirectory(const std::filesystem::path& directory);

// The directory a file lies in: "." for a bare name.
std::filesystem::path directoryOf(const std::filesystem::path& file);

}  // namespace bestiary::files
