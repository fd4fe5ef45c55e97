/*
 * Sends a command's bytes to a standard stream or to a file, and turns file failures into
 * OutputError. The constructor settles the destination: with writer_ set the bytes go to the file,
 * otherwise to stream_. Calls to write come first and finish comes last, since it flushes the
 * stream or completes the file. The batch functions give whole files the same error wording.
 */
#include "cli/output_target.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "cli/standard_stream.h"
#include "cli/usage_error.h"
#include "files/file_error.h"

namespace bestiary::cli {

void failOn(const std::string& target, int error) {
  const std::string why = error == EISDIR ? "is a directory" : files::systemReason(error);
  throw OutputError("cannot write \"" + target + "\": " + why);
}

OutputTarget::OutputTarget(std::ostream& standardOutput) : stream_(&standardOutput), file_("standard output") {}

OutputTarget::OutputTarget(std::ostream& standardOutput, std::ostream& standardError, const std::string& file,
                           const std::filesystem::path& stagingDirectory)
    : stream_(&standardOutput), file_(file) {
  if (file_.empty() || file_ == "-") {
    file_ = "standard output";
    return;
  }
  // Opened again by name, the shell's stream would be replaced or fail;
  // written as it is, it appends or flows into its pipe as the shell set it up.
  if (const std::optional<int> stream = standardStreamNamed(file_, ::getpid())) {
    // file_ keeps the path as typed, so a failure of the stream is reported under the name the
    // user gave.
    stream_ = *stream == 1 ? &standardOutput : &standardError;
    return;
  }
  try {
    writer_ = std::make_unique<files::FileWriter>(file_, files::NamePolicy::chosenByUser, stagingDirectory);
  } catch (const files::FileError& failure) {
    failOn(file_, failure.error());
  }
}

void OutputTarget::write(std::string_view bytes) {
  if (!writer_) {
    stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!*stream_) failOn(file_, errno);
    return;
  }
  try {
    writer_->write(bytes);
  } catch (const files::FileError& failure) {
    // failOn throws, so the writer has to be released before the call.
    writer_.reset();
    failOn(file_, failure.error());
  }
}

void OutputTarget::finish() {
  if (!writer_) {
    // Buffered bytes may fail only when they are flushed, so the stream's state is tested once
    // more after this.
    stream_->flush();
    if (!*stream_) failOn(file_, errno);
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
  // A directory that is already there sets no error, so repeated calls for one path succeed.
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
