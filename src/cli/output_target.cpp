#include "cli/output_target.h"

#include <cerrno>
#include <cstring>

#include "cli/usage_error.h"
#include "console/fault.h"

namespace bestiary::cli {

namespace {

std::filesystem::path directoryOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The error line names the file as the user typed it, and says why as the
// fault box would.
[[noreturn]] void failOn(const std::string& target, const Fault& fault) {
  throw OutputError("cannot write \"" + target + "\": " + faultTextWithReason(fault));
}

}  // namespace

OutputTarget::OutputTarget(std::ostream& standardOutput, const std::string& file)
    : standardOutput_(standardOutput), file_(file), channels_(unseen_, directoryOf(file)) {
  if (file_.empty()) return;
  try {
    channels_.openChannel(std::filesystem::path(file_).filename().string(), kFileChannel);
  } catch (const Fault& fault) {
    failOn(file_, fault);
  }
}

void OutputTarget::write(std::string_view bytes) {
  if (file_.empty()) {
    standardOutput_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!standardOutput_) fail(std::strerror(errno));
    return;
  }
  try {
    channels_.printToChannel(kFileChannel, bytes, false);
  } catch (const Fault& fault) {
    channels_.discardChannel(kFileChannel);
    failOn(file_, fault);
  }
}

void OutputTarget::finish() {
  if (file_.empty()) {
    standardOutput_.flush();
    if (!standardOutput_) fail(std::strerror(errno));
    return;
  }
  try {
    channels_.closeChannel(kFileChannel);
  } catch (const Fault& fault) {
    failOn(file_, fault);
  }
}

void OutputTarget::fail(const std::string& reason) const {
  throw OutputError("cannot write standard output: " + reason);
}

void writeWholeFile(FileBatch& batch, const std::string& name, std::string_view bytes) {
  const std::filesystem::path& directory = batch.directory();
  try {
    batch.add(name, bytes);
  } catch (const Fault& fault) {
    failOn(directory == "." ? name : (directory / name).string(), fault);
  }
}

void commitWholeFiles(FileBatch& batch) {
  try {
    batch.commit();
  } catch (const Fault& fault) {
    failOn(batch.directory().string(), fault);
  }
}

}  // namespace bestiary::cli
