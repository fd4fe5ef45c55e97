#include "files/file_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "files/file_error.h"

namespace bestiary::files {
namespace {

// Brings every pending file's contents to the disk: one syncfs covers the
// whole file system; where it is missing, each file is synced on its own.
int syncPendingFiles(const std::filesystem::path& directory, const std::vector<std::filesystem::path>& files) {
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

FileBatch::FileBatch(std::filesystem::path directory, std::filesystem::path stagingDirectory)
    : directory_(std::move(directory)), staging_(std::move(stagingDirectory)) {}

FileBatch::~FileBatch() = default;

void FileBatch::add(const std::string& name, const Contents& contents) {
  // A bare name in the current directory, as the user would write it.
  const std::filesystem::path path = directory_ == "." ? std::filesystem::path(name) : directory_ / name;
  auto file = std::make_unique<FileWriter>(path, NamePolicy::madeByProgram, staging_);
  contents([&file](std::string_view bytes) { file->write(bytes); });
  file->close();
  pending_.emplace_back(name, std::move(file));
}

void FileBatch::add(const std::string& name, std::string_view bytes) {
  add(name, [bytes](const std::function<void(std::string_view)>& write) { write(bytes); });
}

void FileBatch::commit() {
  std::vector<std::pair<std::string, std::unique_ptr<FileWriter>>> batch;
  batch.swap(pending_);
  std::vector<std::filesystem::path> temporaries;
  for (const auto& [name, file] : batch) {
    if (!file->temporary().empty()) temporaries.push_back(file->temporary());
  }
  // Nothing may take its name before its contents are safe; the files are
  // dropped with the batch.
  if (const int error = temporaries.empty() ? 0 : syncPendingFiles(directory_, temporaries); error != 0) {
    throw FileError(FileStep::write, error, directory_.string());
  }
  std::optional<FileError> firstFailure;
  bool renamed = false;
  for (auto& [name, file] : batch) {
    try {
      renamed = file->takeName() || renamed;
      committedNames_.push_back(name);
    } catch (const FileError& failure) {
      if (!firstFailure) firstFailure = failure;
    }
  }
  if (renamed) syncDirectory(directory_);
  if (firstFailure) throw *firstFailure;
}

}  // namespace bestiary::files
