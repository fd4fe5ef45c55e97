#include "console/output_channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "console/fault.h"
#include "console/number_text.h"

namespace bestiary {
namespace {

enum class ChannelKind { kScreen, kFile, kMemory };

// Fault number of a failed open or create, by the system's error code.
int openFaultOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return fault::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
    case EISDIR:
      return fault::kPermissionDenied;
    case ENXIO:
    case ENODEV:
    case EIO:
      return fault::kDeviceUnavailable;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return fault::kBadFileName;
    default:
      return fault::kFileNotFound;
  }
}

// Fault number of a failed write, flush or rename.
int writeFaultOf(int error) {
  return (error == EACCES || error == EPERM || error == EROFS) ? fault::kPermissionDenied
                                                               : fault::kPathFileAccessError;
}

bool namesScreen(std::string_view name) {
  if (name.size() < kScreenDevice.size()) return false;
  for (std::size_t i = 0; i < kScreenDevice.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != kScreenDevice[i]) return false;
  }
  return true;
}

bool usableFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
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

}  // namespace

struct OutputChannels::Channel {
  ChannelKind kind = ChannelKind::kScreen;
  int descriptor = -1;
  std::filesystem::path temporaryPath;
  std::filesystem::path targetPath;
  std::int32_t column = 1;
  std::string memory;

  // Drops an unfinished file: whatever file it would replace stays as it is.
  void abandon() const {
    if (kind != ChannelKind::kFile) return;
    ::close(descriptor);
    ::unlink(temporaryPath.c_str());
  }
};

OutputChannels::OutputChannels(TextScreen& screen, std::filesystem::path directory)
    : screen_(screen), directory_(std::move(directory)) {}

OutputChannels::~OutputChannels() {
  // A file still open here was never completed.
  for (const auto& [number, channel] : channels_) channel->abandon();
}

void OutputChannels::openChannel(std::string_view name, int number) {
  if (find(number)) throw Fault(fault::kFileAlreadyOpen);
  auto channel = std::make_unique<Channel>();
  if (namesScreen(name)) {
    channels_[number] = std::move(channel);
    return;
  }
  if (!usableFileName(name)) throw Fault(fault::kBadFileName);

  channel->kind = ChannelKind::kFile;
  channel->targetPath = directory_ / std::string(name);
  struct stat existing {};
  const bool targetExists = ::stat(channel->targetPath.c_str(), &existing) == 0;
  if (targetExists) {
    // The old file is replaced only at close; refuse now what could not be overwritten.
    if (S_ISDIR(existing.st_mode)) throw Fault(fault::kPermissionDenied);
    if (::access(channel->targetPath.c_str(), W_OK) != 0) throw Fault(openFaultOf(errno));
  } else if (errno != ENOENT) {
    throw Fault(openFaultOf(errno));
  }

  // A hidden name in the same directory, so that the final rename stays on one file system.
  const std::string prefix = "." + std::string(name.substr(0, 200)) + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; channel->descriptor < 0; ++attempt) {
    channel->temporaryPath = directory_ / (prefix + std::to_string(attempt));
    channel->descriptor =
        ::open(channel->temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (channel->descriptor < 0 && (errno != EEXIST || attempt >= 999)) throw Fault(openFaultOf(errno));
  }
  if (targetExists) ::fchmod(channel->descriptor, existing.st_mode & 07777);
  channels_[number] = std::move(channel);
}

void OutputChannels::openMemoryChannel(int number) {
  if (find(number)) throw Fault(fault::kFileAlreadyOpen);
  auto channel = std::make_unique<Channel>();
  channel->kind = ChannelKind::kMemory;
  channels_[number] = std::move(channel);
}

std::string OutputChannels::takeMemoryBytes(int number) {
  Channel& target = channel(number);
  if (target.kind != ChannelKind::kMemory) throw Fault(fault::kBadFileNameOrNumber);
  return std::exchange(target.memory, std::string());
}

bool OutputChannels::isOpen(int number) const { return find(number) != nullptr; }

bool OutputChannels::isFile(int number) const {
  const Channel* channel = find(number);
  return channel && channel->kind != ChannelKind::kScreen;
}

OutputChannels::Channel& OutputChannels::channel(int number) {
  const auto it = channels_.find(number);
  if (it == channels_.end()) throw Fault(fault::kBadFileNameOrNumber);
  return *it->second;
}

const OutputChannels::Channel* OutputChannels::find(int number) const {
  const auto it = channels_.find(number);
  return it == channels_.end() ? nullptr : it->second.get();
}

void OutputChannels::printToChannel(int number, std::string_view text, bool lineEnd, bool trailingSpace) {
  Channel& target = channel(number);
  if (target.kind == ChannelKind::kScreen) {
    screen_.writeScreen(text, lineEnd);
    return;
  }
  if (target.kind == ChannelKind::kMemory) {
    // Straight into memory: the same bytes and columns as a file gets.
    target.memory.append(text);
    if (trailingSpace) target.memory += ' ';
    if (lineEnd) target.memory += "\r\n";
    for (const char c : text) target.column = c == '\r' ? 1 : target.column + (c != '\n');
    if (trailingSpace) ++target.column;
    if (lineEnd) target.column = 1;
    return;
  }
  std::string bytes(text);
  if (trailingSpace) bytes += ' ';
  if (lineEnd) bytes += "\r\n";
  if (!writeAll(target.descriptor, bytes)) throw Fault(writeFaultOf(errno));
  for (const char c : bytes) {
    if (c == '\r') {
      target.column = 1;
    } else if (c != '\n') {
      ++target.column;
    }
  }
}

void OutputChannels::printNumber(int number, float value, bool lineEnd) {
  const bool file = channel(number).kind != ChannelKind::kScreen;
  printToChannel(number, numberToText(value), lineEnd, file);
}

void OutputChannels::closeChannel(int number) {
  const auto it = channels_.find(number);
  if (it == channels_.end()) return;
  const std::unique_ptr<Channel> closing = std::move(it->second);
  channels_.erase(it);
  if (closing->kind != ChannelKind::kFile) return;

  int error = 0;
  if (::fsync(closing->descriptor) != 0) error = errno;
  if (::close(closing->descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(closing->temporaryPath.c_str(), closing->targetPath.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(closing->temporaryPath.c_str());
    throw Fault(writeFaultOf(error));
  }
  // Make the new name itself durable; a failure here loses nothing already written.
  const int directoryDescriptor = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryDescriptor >= 0) {
    ::fsync(directoryDescriptor);
    ::close(directoryDescriptor);
  }
}

void OutputChannels::discardChannel(int number) {
  const auto it = channels_.find(number);
  if (it == channels_.end()) return;
  it->second->abandon();
  channels_.erase(it);
}

void OutputChannels::closeAllChannels() {
  std::optional<Fault> firstFault;
  while (!channels_.empty()) {
    try {
      closeChannel(channels_.begin()->first);
    } catch (const Fault& failure) {
      if (!firstFault) firstFault = failure;
    }
  }
  if (firstFault) throw *firstFault;
}

int OutputChannels::fileColumn(int number) const {
  const Channel* channel = find(number);
  if (!channel || channel->kind == ChannelKind::kScreen) throw Fault(fault::kBadFileNameOrNumber);
  return channel->column;
}

}  // namespace bestiary
