/*
 * Keeps numbered output channels, each leading to the text screen or to a file writer, and turns
 * the writer's errors into numbered faults. An open adds its entry only after the checks and the
 * file's creation have succeeded; printing finds the entry by number, and closing or discarding
 * takes it out. Screen text goes straight to the shared TextScreen, while file text goes to the
 * writer, which completes the file in finish(). A file channel must therefore be closed to keep
 * its output.
 */
#include "console/output_channel.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "files/file_error.h"
#include "files/file_writer.h"
#include "text/fault.h"

namespace bestiary {
namespace {

// Fault number of a failed open or create, by the system's error code.
int openFaultOf(int error) {
  // Codes not listed fall to the default: ELOOP, from a link that points to itself, gives file not
  // found.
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
  // A full disk (ENOSPC) and a file over the size limit (EFBIG) share one number here; only the
  // system's words tell them apart.
  return (error == EACCES || error == EPERM || error == EROFS) ? fault::kPermissionDenied
                                                               : fault::kPathFileAccessError;
}

// The fault a file error raises: the step says which table numbers it, and
// the system's words go with it.
Fault faultOf(const files::FileError& error) {
  // The step matters because one code can have two numbers: EISDIR is permission denied at open,
  // but a path/file access error later.
  const int number = error.step() == files::FileStep::open ? openFaultOf(error.error()) : writeFaultOf(error.error());
  return Fault(number, error.what());
}

// Compares only the first five characters, so "scrn:whatever" matches too. Just the name is raised
// to capitals, so kScreenDevice must be written in capitals.
bool namesScreen(std::string_view name) {
  if (name.size() < kScreenDevice.size()) return false;
  for (std::size_t i = 0; i < kScreenDevice.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != kScreenDevice[i]) return false;
  }
  return true;
}

// Without a slash the name cannot lead out of the directory, and a NUL would cut it short in a
// system call.
bool usableFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

struct OutputChannels::Channel {
  enum class Kind { kScreen, kFile };
  Kind kind = Kind::kScreen;
  // Null for a screen channel, so write() may be called only when kind is kFile.
  std::unique_ptr<files::FileWriter> file;

  void write(std::string_view bytes) {
    try {
      file->write(bytes);
    } catch (const files::FileError& error) {
      throw faultOf(error);
    }
  }
};

OutputChannels::OutputChannels(TextScreen& screen, std::filesystem::path directory,
                               std::filesystem::path stagingDirectory)
    : screen_(screen), directory_(std::move(directory)), staging_(std::move(stagingDirectory)) {}

// A file still open here was never completed: its writer drops it.
OutputChannels::~OutputChannels() = default;

void OutputChannels::openChannel(std::string_view name, int number) {
  if (!namesScreen(name)) {
    openFileChannel(name, number);
    return;
  }
  if (find(number)) throw Fault(fault::kFileAlreadyOpen);
  channels_[number] = std::make_unique<Channel>();
}

void OutputChannels::openFileChannel(std::string_view name, int number) {
  if (find(number)) throw Fault(fault::kFileAlreadyOpen);
  if (!usableFileName(name)) throw Fault(fault::kBadFileName);
  // Built outside the table, so a failed open leaves the number free.
  auto channel = std::make_unique<Channel>();
  channel->kind = Channel::Kind::kFile;
  try {
    channel->file =
        std::make_unique<files::FileWriter>(directory_ / std::string(name), files::NamePolicy::madeByProgram, staging_);
  } catch (const files::FileError& error) {
    throw faultOf(error);
  }
  channels_[number] = std::move(channel);
}

bool OutputChannels::isOpen(int number) const { return find(number) != nullptr; }

bool OutputChannels::isFile(int number) const {
  const Channel* channel = find(number);
  return channel && channel->kind != Channel::Kind::kScreen;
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

void OutputChannels::printToChannel(int number, std::string_view text, bool lineEnd) {
  Channel& target = channel(number);
  if (target.kind == Channel::Kind::kScreen) {
    screen_.writeScreen(text, lineEnd);
    return;
  }
  target.write(text);
  if (lineEnd) target.write("\r\n");
}

void OutputChannels::closeChannel(int number) {
  const auto it = channels_.find(number);
  if (it == channels_.end()) return;
  // Taken out of the table before finish(), so the number is free again even when finish() throws.
  std::unique_ptr<Channel> closing = std::move(it->second);
  channels_.erase(it);
  if (closing->kind != Channel::Kind::kFile) return;
  try {
    closing->file->finish();
  } catch (const files::FileError& error) {
    throw faultOf(error);
  }
}

void OutputChannels::discardChannel(int number) {
  const auto it = channels_.find(number);
  if (it == channels_.end()) return;
  // Destroys the writer without finish(), which drops the new text.
  channels_.erase(it);
}

void OutputChannels::closeAllChannels() {
  std::optional<Fault> firstFault;
  // Ends even when closes fail, because closeChannel erases the entry before it can throw.
  while (!channels_.empty()) {
    try {
      closeChannel(channels_.begin()->first);
    } catch (const Fault& failure) {
      if (!firstFault) firstFault = failure;
    }
  }
  if (firstFault) throw *firstFault;
}

}  // namespace bestiary
