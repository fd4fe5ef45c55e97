/*
 * Reads a whole regular file into memory, up to a limit, and reports refusals and system errors as
 * outcomes in the returned value. The path is checked, opened without blocking, checked again
 * through the descriptor and then read to its end.
 */
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_error.h"

namespace bestiary::files {

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a pipe (FIFO)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

RegularFileReading failed(int error) { return {RegularFileReading::Outcome::failed, {}, systemReason(error)}; }

RegularFileReading notRegular(mode_t mode) { return {RegularFileReading::Outcome::notRegular, {}, kindOf(mode)}; }

// Closes the file on every return path. A negative number is held but not closed, so a failed open
// can be tested afterwards.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

RegularFileReading readRegularFile(const std::filesystem::path& path, std::size_t limit) {
  // What the path is, before opening it: opening some devices acts on them.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return failed(errno);
  if (!S_ISREG(status.st_mode)) return notRegular(status.st_mode);
  // Without waiting, should a pipe have taken the file's place since.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return failed(errno);
  // The path may name something else by now; this asks about the file actually opened.
  if (::fstat(file.get(), &status) != 0) return failed(errno);
  if (!S_ISREG(status.st_mode)) return notRegular(status.st_mode);

  RegularFileReading reading{RegularFileReading::Outcome::read, {}, {}};
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failed(errno);
    if (count == 0) return reading;
    // Tested before appending, so the bytes kept never exceed the limit. With a limit of 100000,
    // pieces of 65536 and 34464 just fit; one byte more discards everything.
    if (reading.bytes.size() + static_cast<std::size_t>(count) > limit) {
      return {RegularFileReading::Outcome::tooLarge, {}, {}};
    }
    reading.bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace bestiary::files
