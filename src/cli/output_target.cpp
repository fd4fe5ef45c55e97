#include "cli/output_target.h"

#include <cerrno>

#include "cli/usage_error.h"
#include "files/file_error.h"

namespace bestiary::cli {

void failOn(const std::string& target, int error) {
  const std::string why = error == EISDIR ? "is a directory" : files::systemReason(error);
  throw OutputError("cannot write \"" + target + "\": " + why);
}

OutputTarget::OutputTarget(std::ostream& standardOutput, const std::string& file)
    : standardOutput_(standardOutput), file_(file == "-" ? "" : file) {
  if (file_.empty()) return;
  try {
    writer_ = std::make_unique<files::FileWriter>(file_, files::NamePolicy::chosenByUser);
  } catch (const files::FileError& failure) {
    failOn(file_, failure.error());
  }
}

void OutputTarget::write(std::string_view bytes) {
  if (!writer_) {
    standardOutput_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!standardOutput_) failOn("standard output", errno);
    return;
  }
  try {
    writer_->write(bytes);
  } catch (const files::FileError& failure) {
    writer_.reset();
    failOn(file_, failure.error());
  }
}

void OutputTarget::finish() {
  if (!writer_) {
    standardOutput_.flush();
    if (!standardOutput_) failOn("standard output", errno);
    return;
  }
  try {
    writer_->finish();
  } catch (const files::FileError& failure) {
    failOn(file_, failure.error());
  }
}

void makeDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) failOn(directory.string(), error.value());
}

void writeWholeFile(files::FileBatch& batch, const std::string& name, const files::FileBatch::Contents& contents) {
  try {
    batch.add(name, contents);
  } catch (const files::FileError& failure) {
    failOn(failure.path(), failure.error());
  }
}

void commitWholeFiles(files::FileBatch& batch) {
  try {
    batch.commit();
  } catch (const files::FileError& failure) {
    failOn(failure.path(), failure.error());
  }
}

}  // namespace bestiary::cli
