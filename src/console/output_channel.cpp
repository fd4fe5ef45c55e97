#include "console/output_channel.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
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

// The system's words for an error code, always in English: the fault box
// shows code page 437, not whatever the user's locale would translate to.
std::string reasonOf(int error) {
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return plain ? ::strerror_l(error, plain) : std::strerror(error);
}

Fault openFault(int error) { return Fault(openFaultOf(error), reasonOf(error)); }
Fault writeFault(int error) { return Fault(writeFaultOf(error), reasonOf(error)); }

// A little more than an exported sheet with its description.
constexpr std::size_t kSheetBytes = 8 * 1024;

// Attempts at an unused temporary name before giving up; with 62^8 names a
// collision is already unlikely once.
constexpr int kTemporaryNameAttempts = 100;

// A name nobody can guess in advance, so that files placed in the directory
// beforehand cannot block or capture the export.
std::string unpredictableSuffix() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string suffix(8, ' ');
  for (char& letter : suffix) letter = kLetters[pick(source)];
  return suffix;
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
  std::string name;
  std::int32_t column = 1;
  // Set when no temporary file could be created beside a writable target:
  // the file is gathered here and the target rewritten in place at close.
  // A memory channel gathers its bytes here too, until they are taken.
  bool rewriteInPlace = false;
  std::string gathered;

  void write(std::string_view bytes) {
    if (rewriteInPlace || kind == ChannelKind::kMemory) {
      gathered += bytes;
    } else if (!writeAll(descriptor, bytes)) {
      throw writeFault(errno);
    }
  }

  // Drops an unfinished file: whatever file it would replace stays as it is.
  void abandon() const {
    if (kind != ChannelKind::kFile || rewriteInPlace) return;
    ::close(descriptor);
    ::unlink(temporaryPath.c_str());
  }
};

namespace {

// Empties the target and writes the gathered file into it, without following
// a link that may have taken its place. Space is reserved first where the
// file system can, so a full disk leaves the old contents whole.
void rewriteTarget(const std::filesystem::path& target, std::string_view bytes) {
  const int descriptor = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) throw openFault(errno);
  int error = 0;
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0) {
    error = errno;
  } else if (!S_ISREG(opened.st_mode)) {
    ::close(descriptor);
    throw Fault(fault::kPermissionDenied);
  }
  if (error == 0 && !bytes.empty()) {
    if (::fallocate(descriptor, 0, 0, static_cast<off_t>(bytes.size())) != 0 && errno != EOPNOTSUPP) error = errno;
  }
  // As with a replacement: a text file keeps read and write bits only. Only
  // the owner may change them; for anyone else writing already drops set-id.
  if (error == 0 && (opened.st_mode & 07111) != 0) ::fchmod(descriptor, opened.st_mode & 0666);
  if (error == 0 && ::ftruncate(descriptor, 0) != 0) error = errno;
  if (error == 0 && !writeAll(descriptor, bytes)) error = errno;
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) throw writeFault(error);
}

}  // namespace

OutputChannels::OutputChannels(TextScreen& screen, std::filesystem::path directory)
    : screen_(screen), directory_(std::move(directory)) {}

OutputChannels::~OutputChannels() {
  // A file still open or pending here was never completed.
  for (const auto& [number, channel] : channels_) channel->abandon();
  for (const auto& channel : pending_) {
    if (!channel->rewriteInPlace) ::unlink(channel->temporaryPath.c_str());
  }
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
  channel->name = std::string(name);
  channel->targetPath = directory_ / std::string(name);
  const char* target = channel->targetPath.c_str();
  struct stat entry {};
  const bool entryExists = ::lstat(target, &entry) == 0;
  if (!entryExists && errno != ENOENT) throw openFault(errno);
  struct stat followed {};
  if (entryExists && ::stat(target, &followed) == 0) {
    // The old file is replaced only at close; refuse now what could not be overwritten.
    if (S_ISDIR(followed.st_mode)) throw Fault(fault::kPermissionDenied, reasonOf(EISDIR));
    if (::access(target, W_OK) != 0) throw openFault(errno);
  }
  // Only a regular file itself (never a link's target) hands its mode on.
  const bool replacesRegularFile = entryExists && S_ISREG(entry.st_mode);

  // A hidden name in the same directory, so that the final rename stays on one file system.
  const std::string prefix = "." + std::string(name.substr(0, 200)) + ".";
  for (int attempt = 1; channel->descriptor < 0; ++attempt) {
    channel->temporaryPath = directory_ / (prefix + unpredictableSuffix());
    channel->descriptor =
        ::open(channel->temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (channel->descriptor >= 0) break;
    const int error = errno;
    if (error == EEXIST && attempt < kTemporaryNameAttempts) continue;
    // A directory that takes no new files may still let its existing file be rewritten.
    if ((error == EACCES || error == EPERM) && replacesRegularFile) {
      channel->rewriteInPlace = true;
      channel->temporaryPath.clear();
      break;
    }
    throw openFault(error);
  }
  // The replacement may be read and written as the old file was, and no more.
  if (replacesRegularFile && !channel->rewriteInPlace) ::fchmod(channel->descriptor, entry.st_mode & 0666);
  channels_[number] = std::move(channel);
}

void OutputChannels::openMemoryChannel(int number) {
  if (find(number)) throw Fault(fault::kFileAlreadyOpen);
  auto channel = std::make_unique<Channel>();
  channel->kind = ChannelKind::kMemory;
  // Room for a whole exported sheet, so that it is gathered without regrowing.
  channel->gathered.reserve(kSheetBytes);
  channels_[number] = std::move(channel);
}

OutputChannels::Channel& OutputChannels::memoryChannel(int number) {
  Channel& target = channel(number);
  if (target.kind != ChannelKind::kMemory) throw Fault(fault::kBadFileNameOrNumber);
  return target;
}

std::string OutputChannels::takeMemoryBytes(int number) {
  return std::exchange(memoryChannel(number).gathered, std::string());
}

std::string_view OutputChannels::memoryBytes(int number) { return memoryChannel(number).gathered; }

void OutputChannels::emptyMemoryChannel(int number) {
  Channel& target = memoryChannel(number);
  target.gathered.clear();
  target.column = 1;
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
  if (target.kind == ChannelKind::kMemory || target.rewriteInPlace) {
    // Gathered in place: a sheet makes hundreds of these small writes.
    target.gathered += text;
    if (trailingSpace) target.gathered += ' ';
    if (lineEnd) target.gathered += "\r\n";
  } else {
    std::string bytes(text);
    if (trailingSpace) bytes += ' ';
    if (lineEnd) bytes += "\r\n";
    target.write(bytes);
  }
  // A carriage return starts the count again; a line feed takes no column.
  if (lineEnd) {
    target.column = 1;
    return;
  }
  // Most texts hold neither; find() looks for them far faster than a count.
  std::string_view counted = text;
  if (counted.find('\r') != std::string_view::npos) {
    target.column = 1;
    counted.remove_prefix(counted.rfind('\r') + 1);
  }
  const auto lineFeeds =
      counted.find('\n') == std::string_view::npos ? 0 : std::count(counted.begin(), counted.end(), '\n');
  target.column += static_cast<std::int32_t>(counted.size() - static_cast<std::size_t>(lineFeeds)) +
                   (trailingSpace ? 1 : 0);
}

void OutputChannels::print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd) {
  formatted_.clear();
  layout.appendTo(formatted_, values);
  print(formatted_, lineEnd);
}

void OutputChannels::printNumber(int number, float value, bool lineEnd) {
  const bool file = channel(number).kind != ChannelKind::kScreen;
  printToChannel(number, numberToText(value), lineEnd, file);
}

void OutputChannels::closeChannel(int number) {
  const auto it = channels_.find(number);
  if (it == channels_.end()) return;
  std::unique_ptr<Channel> closing = std::move(it->second);
  channels_.erase(it);
  if (closing->kind != ChannelKind::kFile) return;
  if (closing->rewriteInPlace) {
    if (deferCommits_) {
      pending_.push_back(std::move(closing));
      return;
    }
    rewriteTarget(closing->targetPath, closing->gathered);
    return;
  }
  if (deferCommits_) {
    const int descriptor = std::exchange(closing->descriptor, -1);
    if (::close(descriptor) != 0) {
      const int error = errno;
      ::unlink(closing->temporaryPath.c_str());
      throw writeFault(error);
    }
    pending_.push_back(std::move(closing));
    return;
  }

  int error = 0;
  if (::fsync(closing->descriptor) != 0) error = errno;
  if (::close(closing->descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(closing->temporaryPath.c_str(), closing->targetPath.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(closing->temporaryPath.c_str());
    throw writeFault(error);
  }
  // Make the new name itself durable; a failure here loses nothing already written.
  const int directoryDescriptor = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryDescriptor >= 0) {
    ::fsync(directoryDescriptor);
    ::close(directoryDescriptor);
  }
}

namespace {

// Brings every pending file's contents to the disk: one syncfs covers the
// whole file system; where it is missing, each file is synced on its own.
int syncPendingFiles(const std::filesystem::path& directory,
                     const std::vector<std::filesystem::path>& files) {
  const int directoryDescriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryDescriptor < 0) return errno;
  const int synced = ::syncfs(directoryDescriptor);
  const int syncError = synced == 0 ? 0 : errno;
  ::close(directoryDescriptor);
  if (syncError != ENOSYS) return syncError;
  for (const auto& file : files) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fdatasync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    if (error != 0) return error;
  }
  return 0;
}

}  // namespace

void OutputChannels::commitFiles() {
  std::vector<std::unique_ptr<Channel>> batch;
  batch.swap(pending_);
  std::vector<std::filesystem::path> temporaries;
  for (const auto& file : batch) {
    if (!file->rewriteInPlace) temporaries.push_back(file->temporaryPath);
  }
  if (!temporaries.empty()) {
    if (const int error = syncPendingFiles(directory_, temporaries); error != 0) {
      // Nothing may take its name before its contents are safe.
      for (const auto& temporary : temporaries) ::unlink(temporary.c_str());
      throw writeFault(error);
    }
  }

  std::optional<Fault> firstFault;
  for (const auto& file : batch) {
    if (file->rewriteInPlace) continue;
    if (::rename(file->temporaryPath.c_str(), file->targetPath.c_str()) == 0) {
      committedNames_.push_back(file->name);
    } else {
      if (!firstFault) firstFault = writeFault(errno);
      ::unlink(file->temporaryPath.c_str());
    }
  }
  // Make the new names themselves durable; a failure here loses nothing already written.
  if (!temporaries.empty()) {
    const int directoryDescriptor = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryDescriptor >= 0) {
      ::fsync(directoryDescriptor);
      ::close(directoryDescriptor);
    }
  }
  // Files that could only be rewritten in place sync themselves.
  for (const auto& file : batch) {
    if (!file->rewriteInPlace) continue;
    try {
      rewriteTarget(file->targetPath, file->gathered);
      committedNames_.push_back(file->name);
    } catch (const Fault& failure) {
      if (!firstFault) firstFault = failure;
    }
  }
  if (firstFault) throw *firstFault;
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

namespace bestiary {

FileBatch::FileBatch(std::filesystem::path directory) : channels_(unseen_, std::move(directory)) {
  channels_.deferCommits();
}

void FileBatch::add(std::string_view name, std::string_view bytes) {
  try {
    channels_.openChannel(name, kFileChannel);
    channels_.printToChannel(kFileChannel, bytes, false);
    channels_.closeChannel(kFileChannel);
  } catch (const Fault&) {
    channels_.discardChannel(kFileChannel);
    throw;
  }
}

}  // namespace bestiary
