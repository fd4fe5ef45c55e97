#pragma once

// Test support: a directory that refuses new files for as long as this object
// lives, also for root, whom mode bits do not stop (there the file system's
// immutable flag does it).

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace bestiary::testing {

class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {
      active_ = true;
      return;
    }
    immutable_ = setImmutable(true);
    active_ = immutable_;
  }

  ~ReadOnlyDirectory() {
    if (immutable_) setImmutable(false);
    std::error_code ignored;
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ignored);
  }

  ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
  ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

  // False when this file system cannot refuse files to root.
  bool active() const { return active_; }

 private:
  bool setImmutable(bool on) const {
    const int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path directory_;
  bool immutable_ = false;
  bool active_ = false;
};

}  // namespace bestiary::testing
