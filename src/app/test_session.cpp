#include "app/test_session.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bestiary::testing {

TestSession::TestSession(std::int64_t wallSeconds) : clock_(wallSeconds) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bestiary-test-XXXXXX").string();
  directory_ = ::mkdtemp(pattern.data());
}

namespace {

bool setImmutable(const std::filesystem::path& directory, bool on) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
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

}  // namespace

bool TestSession::makeDirectoryReadOnly() {
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
  if (::geteuid() != 0) return true;
  immutable_ = setImmutable(directory_, true);
  return immutable_;
}

TestSession::~TestSession() {
  if (immutable_) setImmutable(directory_, false);
  std::error_code ignored;
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(directory_, ignored);
}

std::optional<int> TestSession::run(std::string_view keys) {
  port_.type(keys);
  try {
    return runProgram(port_, clock_, directory_);
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

std::string TestSession::row(int number) const {
  std::string text = screen().at(static_cast<std::size_t>(number - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string TestSession::file(std::string_view name) const {
  std::ifstream in(directory_ / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> TestSession::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

}  // namespace bestiary::testing
