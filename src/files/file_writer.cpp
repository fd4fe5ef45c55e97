#include "files/file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/temporary_files.h"

namespace bestiary::files {
namespace {

// Attempts at an unused temporary name before giving up; with 62^8 names a
// collision is already unlikely once.
constexpr int kTemporaryNameAttempts = 100;
// The links followed from a name the user gave, as the kernel's own limit.
constexpr int kMostLinks = 40;
// The piece an in-place rewrite copies at a time: memory stays flat.
constexpr std::size_t kCopyBytes = 256 * 1024;

// A name nobody can guess in advance, so that files placed in the directory
// beforehand cannot block or capture the output.
std::string unpredictableSuffix() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string suffix(8, ' ');
  for (char& letter : suffix) letter = kLetters[pick(source)];
  return suffix;
}

// Writes all bytes, retrying after interruptions; false with errno set on failure.
bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file a user's name stands for: its links followed one by one, each
// relative one from its own directory. A link to nothing gives the name it
// points at, which is then created.
std::filesystem::path followLinks(std::filesystem::path path, int& error) {
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
    std::vector<char> text(static_cast<std::size_t>(entry.st_size > 0 ? entry.st_size : 255) + 1);
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0) {
      error = errno;
      return path;
    }
    const std::filesystem::path link(std::string(text.data(), static_cast<std::size_t>(length)));
    path = link.is_absolute() ? link : directoryOf(path) / link;
  }
  error = ELOOP;
  return path;
}

// True when the directory's sticky bit would refuse us the rename over this
// file: we own neither, and we are not root.
bool stickyRefusesRename(const std::filesystem::path& directory, const struct stat& file) {
  struct stat holder {};
  if (::stat(directory.c_str(), &holder) != 0 || (holder.st_mode & S_ISVTX) == 0) return false;
  const uid_t user = ::geteuid();
  return user != 0 && user != file.st_uid && user != holder.st_uid;
}

// An unnamed file to stage an in-place rewrite in: in the staging directory
// given, else /tmp. Where the file system has no unnamed files, a named one is
// removed at once.
int openStagingFile(const std::filesystem::path& staging, int& error) {
  for (const char* directory : {staging.empty() ? "/tmp" : staging.c_str(), "/tmp"}) {
    int descriptor = ::open(directory, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor >= 0) return descriptor;
    error = errno;
    std::string name = std::string(directory) + "/.bestiary.XXXXXX";
    SignalsHeld held;
    descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor >= 0) {
      ::unlink(name.c_str());
      return descriptor;
    }
    error = errno;
  }
  return -1;
}

}  // namespace

std::filesystem::path directoryOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void syncDirectory(const std::filesystem::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

FileWriter::FileWriter(std::filesystem::path path, NamePolicy policy, std::filesystem::path stagingDirectory)
    : path_(std::move(path)), target_(path_), staging_(std::move(stagingDirectory)) {
  int error = 0;
  if (policy == NamePolicy::chosenByUser) target_ = followLinks(path_, error);
  if (error != 0) fail(FileStep::open, error);
  struct stat entry {};
  const bool exists = ::lstat(target_.c_str(), &entry) == 0;
  if (!exists && errno != ENOENT) fail(FileStep::open, errno);
  if (exists) {
    // Refused now what could not be written later.
    struct stat followed {};
    if (::stat(target_.c_str(), &followed) == 0) {
      if (S_ISDIR(followed.st_mode)) fail(FileStep::open, EISDIR);
      if (policy == NamePolicy::chosenByUser && !S_ISREG(followed.st_mode)) {
        openDirect(followed.st_mode & S_IFMT);
        return;
      }
      if (::access(target_.c_str(), W_OK) != 0) fail(FileStep::open, errno);
    }
  }
  const bool regular = exists && S_ISREG(entry.st_mode);
  const bool keepsNames = policy == NamePolicy::chosenByUser && regular && entry.st_nlink > 1;
  if (regular && (keepsNames || stickyRefusesRename(directoryOf(target_), entry))) {
    startRewrite();
    return;
  }
  if (!createTemporary()) {
    // A directory that takes no new files may still let its file be rewritten.
    startRewrite();
    return;
  }
  if (!regular) return;
  // The replacement may be read and written as the old file was, and no more.
  ::fchmod(descriptor_, entry.st_mode & 0666);
  if (policy != NamePolicy::chosenByUser) return;
  struct stat made {};
  if (::fstat(descriptor_, &made) == 0 && (made.st_uid != entry.st_uid || made.st_gid != entry.st_gid) &&
      ::fchown(descriptor_, entry.st_uid, entry.st_gid) != 0) {
    // Only the old file itself keeps an owner or group we may not give.
    drop();
    startRewrite();
  }
}

FileWriter::~FileWriter() { drop(); }

void FileWriter::fail(FileStep step, int error) {
  drop();
  throw FileError(step, error, path_.string());
}

void FileWriter::drop() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (temporaryNumber_ >= 0) {
    ::unlink(temporary_.c_str());
    forgetTemporary(temporaryNumber_);
    temporaryNumber_ = -1;
  }
  temporary_.clear();
}

void FileWriter::openDirect(mode_t type) {
  way_ = Way::direct;
  if (type == S_IFSOCK) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string& name = target_.native();
    if (name.size() >= sizeof address.sun_path) fail(FileStep::open, ENAMETOOLONG);
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) fail(FileStep::open, errno);
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      fail(FileStep::open, errno);
    }
    return;
  }
  // As the shell's redirection: a FIFO waits here for its reader.
  descriptor_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor_ < 0) fail(FileStep::open, errno);
}

bool FileWriter::createTemporary() {
  // A hidden name in the file's own directory, so that the rename stays on one file system.
  const std::string prefix = "." + target_.filename().string().substr(0, 200) + ".";
  const std::filesystem::path directory = directoryOf(target_);
  for (int attempt = 1;; ++attempt) {
    temporary_ = directory / (prefix + unpredictableSuffix());
    {
      SignalsHeld held;
      descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (descriptor_ >= 0) {
        temporaryNumber_ = rememberTemporary(temporary_);
        return true;
      }
    }
    const int error = errno;
    temporary_.clear();
    if (error == EEXIST && attempt < kTemporaryNameAttempts) continue;
    struct stat entry {};
    if ((error == EACCES || error == EPERM) && ::lstat(target_.c_str(), &entry) == 0 && S_ISREG(entry.st_mode)) {
      return false;
    }
    fail(FileStep::open, error);
  }
}

void FileWriter::startRewrite() {
  way_ = Way::rewrite;
  int error = 0;
  descriptor_ = openStagingFile(staging_, error);
  if (descriptor_ < 0) fail(FileStep::open, error);
}

void FileWriter::write(std::string_view bytes) {
  if (descriptor_ < 0) fail(FileStep::write, EBADF);
  if (!writeAll(descriptor_, bytes)) fail(FileStep::write, errno);
  written_ += static_cast<off_t>(bytes.size());
}

void FileWriter::close() {
  if (way_ == Way::rewrite) return;  // the staged bytes are read back at takeName()
  const int closed = ::close(std::exchange(descriptor_, -1));
  if (closed != 0) fail(FileStep::write, errno);
}

bool FileWriter::takeName() {
  switch (way_) {
    case Way::direct:
      return false;
    case Way::rewrite:
      rewriteTarget();
      return false;
    case Way::replace:
      break;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(FileStep::write, errno);
  forgetTemporary(temporaryNumber_);
  temporaryNumber_ = -1;
  temporary_.clear();
  return true;
}

void FileWriter::finish() {
  if (way_ == Way::replace && ::fsync(descriptor_) != 0) fail(FileStep::write, errno);
  close();
  if (takeName()) syncDirectory(directoryOf(target_));
}

// Copies the staged bytes over the old file's, without following a link that
// may have taken its place, holding the file's lock against other writers. Space is reserved first where the file system
// can, so a full disk leaves the old contents whole; once the copy begins,
// signals wait until it is done, so only an uncatchable kill can leave the
// file part old, part new.
void FileWriter::rewriteTarget() {
  const int target = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (target < 0) fail(FileStep::open, errno);
  int error = 0;
  struct stat opened {};
  if (::fstat(target, &opened) != 0) {
    error = errno;
  } else if (!S_ISREG(opened.st_mode)) {
    error = EACCES;
  }
  // Another run rewriting the same file copies its bytes before or after
  // ours, never between them, so the file ends up one whole output. A file
  // system without locks is still written.
  if (error == 0) {
    while (::flock(target, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  if (error == 0 && written_ > 0 && ::fallocate(target, 0, 0, written_) != 0 && errno != EOPNOTSUPP) error = errno;
  // As with a replacement: a text file keeps read and write bits only. Only
  // the owner may change them; for anyone else writing already drops set-id.
  if (error == 0 && (opened.st_mode & 07111) != 0) ::fchmod(target, opened.st_mode & 0666);
  if (error == 0) {
    SignalsHeld held;
    std::vector<char> piece(kCopyBytes);
    for (off_t at = 0; error == 0 && at < written_;) {
      const ssize_t read = ::pread(descriptor_, piece.data(), piece.size(), at);
      if (read <= 0) {
        error = read < 0 ? errno : EIO;
        if (error == EINTR) error = 0;
        continue;
      }
      if (::lseek(target, at, SEEK_SET) < 0 ||
          !writeAll(target, std::string_view(piece.data(), static_cast<std::size_t>(read)))) {
        error = errno;
      }
      at += read;
    }
    if (error == 0 && ::ftruncate(target, written_) != 0) error = errno;
    if (error == 0 && ::fsync(target) != 0) error = errno;
  }
  if (::close(target) != 0 && error == 0) error = errno;
  if (error != 0) fail(FileStep::write, error);
  drop();
}

}  // namespace bestiary::files
