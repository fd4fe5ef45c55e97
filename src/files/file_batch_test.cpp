/*
 * Checks what FileBatch leaves on the disk after adding, committing, failing and being dropped.
 * Each test works in its own scratch directory and compares three things: the names the batch
 * reports, the directory listing and the file contents. The listing matters as much as the
 * contents, since it would show a leftover temporary file. Failures are provoked through real file
 * system conditions: a directory in the way, a directory that refuses new files and a full file
 * system.
 */
#include "files/file_batch.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "files/file_error.h"
#include "files/test_read_only_directory.h"
#include "files/test_scratch_directory.h"

namespace bestiary::files {
namespace {

namespace fs = std::filesystem;

// The staging directory of a run without $TMPDIR: a rewrite in place stages in /tmp.
const fs::path kNoTmpdir;

// The error an action raises, with the path it names.
std::pair<int, std::string> errorOf(const std::function<void()>& action) {
  // Only a FileError is turned into a pair; other exceptions pass through and fail the test. Error
  // 0 with an empty path means that nothing was thrown.
  try {
    action();
  } catch (const FileError& failure) {
    return {failure.error(), failure.path()};
  }
  return {0, ""};
}

class FileBatchTest : public ::testing::Test {
 protected:
  testing::ScratchDirectory scratch;
  // Must stay below scratch, because members are initialised in order and this one asks scratch
  // for its path.
  const fs::path directory = scratch.path();
};

TEST_F(FileBatchTest, TakesItsNamesOnlyAtCommitAndLeavesNoTemporaryFiles) {
  std::ofstream(directory / "Wolf.DOC") << "old";
  FileBatch batch(directory, kNoTmpdir);
  batch.add("Wolf.DOC", "new wolf");
  batch.add("Bear.DOC", "bear");
  EXPECT_EQ(scratch.file("Wolf.DOC"), "old");
  EXPECT_FALSE(fs::exists(directory / "Bear.DOC"));
  batch.commit();
  // The batch reports names in the order they were added, whereas the listing is expected in
  // alphabetical order.
  EXPECT_EQ(batch.committedNames(), (std::vector<std::string>{"Wolf.DOC", "Bear.DOC"}));
  EXPECT_EQ(scratch.files(), (std::vector<std::string>{"Bear.DOC", "Wolf.DOC"}));
  EXPECT_EQ(scratch.file("Wolf.DOC"), "new wolf");
  EXPECT_EQ(scratch.file("Bear.DOC"), "bear");
}

TEST_F(FileBatchTest, ContentsArriveInPiecesAndContentsThatFailLeaveNoFile) {
  FileBatch batch(directory, kNoTmpdir);
  batch.add("Book.html", [](const std::function<void(std::string_view)>& write) {
    write("cover, ");
    write("wolf, ");
    write("bear");
  });
  // The exception passes through add before the file joins the pending ones, so the later commit
  // deals with Book.html alone.
  EXPECT_THROW(batch.add("Broken.html",
                         [](const std::function<void(std::string_view)>& write) {
                           write("half a page");
                           throw std::runtime_error("a sheet that cannot be made");
                         }),
               std::runtime_error);
  batch.commit();
  EXPECT_EQ(batch.committedNames(), std::vector<std::string>{"Book.html"});
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"Book.html"});
  EXPECT_EQ(scratch.file("Book.html"), "cover, wolf, bear");
}

TEST_F(FileBatchTest, NeverCommittedLeavesEveryOldFileAsItWas) {
  std::ofstream(directory / "Wolf.DOC") << "old";
  {
    // The inner block destroys the batch before the directory is examined.
    FileBatch batch(directory, kNoTmpdir);
    batch.add("Wolf.DOC", "new wolf");
    batch.add("Bear.DOC", "bear");
  }
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"Wolf.DOC"});
  EXPECT_EQ(scratch.file("Wolf.DOC"), "old");
}

TEST_F(FileBatchTest, AFailedFileCostsOnlyThatFileAndIsNamed) {
  FileBatch batch(directory, kNoTmpdir);
  batch.add("Wolf.DOC", "wolf");
  batch.add("Bear.DOC", "bear");
  batch.add("Lion.DOC", "lion");
  // A directory now standing at one target name makes its rename fail.
  fs::create_directories(directory / "Bear.DOC" / "inside");
  // The directory at the target is not empty, so a rename cannot replace it. Bear.DOC stands
  // between the other two to show that commit goes on after a failure and throws only at the end.
  const auto [error, path] = errorOf([&] { batch.commit(); });
  EXPECT_NE(error, 0);
  EXPECT_EQ(path, (directory / "Bear.DOC").string());
  EXPECT_EQ(batch.committedNames(), (std::vector<std::string>{"Wolf.DOC", "Lion.DOC"}));
  EXPECT_EQ(scratch.files(), (std::vector<std::string>{"Bear.DOC", "Lion.DOC", "Wolf.DOC"}));
  EXPECT_TRUE(fs::is_directory(directory / "Bear.DOC"));
}

TEST_F(FileBatchTest, RewritesInPlaceOnlyAtCommitWhereNoNewFileMayBeMade) {
  std::ofstream(directory / "Wolf.DOC") << "old";
  testing::ReadOnlyDirectory readOnly(directory);
  if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";
  FileBatch batch(directory, kNoTmpdir);
  // An existing file can still be rewritten where no new one may be made, so this add succeeds and
  // the one for Bear.DOC fails at once.
  batch.add("Wolf.DOC", "new wolf");
  const auto [error, path] = errorOf([&] { batch.add("Bear.DOC", "bear"); });
  EXPECT_TRUE(error == EACCES || error == EPERM) << error;
  EXPECT_EQ(path, (directory / "Bear.DOC").string());
  // The rewrite must wait for commit, even though no rename is possible here.
  EXPECT_EQ(scratch.file("Wolf.DOC"), "old");
  batch.commit();
  EXPECT_EQ(batch.committedNames(), std::vector<std::string>{"Wolf.DOC"});
  EXPECT_EQ(scratch.file("Wolf.DOC"), "new wolf");
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"Wolf.DOC"});
}

TEST_F(FileBatchTest, AFileThatDoesNotFitLeavesNothingAndTheBatchGoesOn) {
  // Mounting needs root; elsewhere the test is skipped. The 64 KiB file system covers the scratch
  // directory, so the 256 KiB file below cannot fit.
  if (::geteuid() != 0 || ::mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  {
    // The batch ends with this block, before the file system is unmounted.
    FileBatch batch(directory, kNoTmpdir);
    batch.add("Wolf.DOC", "wolf");
    const auto [error, path] = errorOf([&] { batch.add("Bear.DOC", std::string(256 * 1024, 'x')); });
    EXPECT_EQ(error, ENOSPC);
    batch.commit();
    EXPECT_EQ(scratch.files(), std::vector<std::string>{"Wolf.DOC"});
    EXPECT_EQ(scratch.file("Wolf.DOC"), "wolf");
  }
  ::umount(directory.c_str());
}

}  // namespace
}  // namespace bestiary::files
