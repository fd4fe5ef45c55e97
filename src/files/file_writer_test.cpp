/*
 * Drives FileWriter against real files, links, a FIFO and a socket in a scratch directory, then
 * checks what each name holds and that no temporary stays behind. Simple cases go through
 * writeWhole(), and errorWriting() turns its FileError into a number to compare. Cases that look
 * at the state before finish(), or at the exception itself, hold a writer of their own. Those that
 * need root, or a directory that refuses new files, skip themselves where they cannot have it.
 */
#include "files/file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "files/file_error.h"
#include "files/test_read_only_directory.h"
#include "files/test_scratch_directory.h"

namespace bestiary::files {
namespace {

namespace fs = std::filesystem;

// The staging directory of a run without $TMPDIR: a rewrite in place stages in /tmp.
const fs::path kNoTmpdir;

// Follows links. A failed stat leaves the zeros, so an absent file shows as inode 0 and mode 0
// rather than as an error.
struct stat statusOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

void writeWhole(const fs::path& path, NamePolicy policy, std::string_view bytes) {
  FileWriter writer(path, policy, kNoTmpdir);
  writer.write(bytes);
  // Needed for the file to appear at all: the destructor drops whatever was not finished.
  writer.finish();
}

// The error a write of the path raises, 0 when none.
int errorWriting(const fs::path& path, NamePolicy policy) {
  try {
    writeWhole(path, policy, "new");
  } catch (const FileError& failure) {
    return failure.error();
  }
  return 0;
}

// Whether the process holds a file open in the directory, unnamed ones
// included (the kernel names those "DIRECTORY/#INODE (deleted)").
bool holdsFileIn(const fs::path& directory) {
  // The kernel's links hold resolved paths, so a directory reached through a link would otherwise
  // never match.
  const fs::path real = fs::canonical(directory);
  for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // Sockets and pipes read as names without a directory, and a link that cannot be read is
    // passed over.
    const fs::path file = fs::read_symlink(descriptor.path(), error);
    if (!error && file.parent_path() == real) return true;
  }
  return false;
}

class FileWriterTest : public ::testing::Test {
 protected:
  testing::ScratchDirectory scratch;
  // Declared after scratch because it is initialised from it; members are built in this order.
  const fs::path directory = scratch.path();
};

TEST_F(FileWriterTest, ANewFileAppearsOnlyWhenFinishedAndAnUnfinishedOneLeavesNothing) {
  std::ofstream(directory / "f") << "old";
  {
    FileWriter writer(directory / "f", NamePolicy::chosenByUser, kNoTmpdir);
    writer.write("new");
    EXPECT_EQ(scratch.file("f"), "old");
    EXPECT_EQ(scratch.files().size(), 2u);  // the hidden temporary beside it
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with ".f.".
    EXPECT_EQ(writer.temporary().filename().string().rfind(".f.", 0), 0u);
  }
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"f"});
  EXPECT_EQ(scratch.file("f"), "old");
  writeWhole(directory / "f", NamePolicy::chosenByUser, "new");
  writeWhole(directory / "g", NamePolicy::chosenByUser, "fresh");
  EXPECT_EQ(scratch.file("f"), "new");
  EXPECT_EQ(scratch.file("g"), "fresh");
  EXPECT_EQ(scratch.files(), (std::vector<std::string>{"f", "g"}));
}

// What each policy does with a symbolic link standing at the name.
TEST_F(FileWriterTest, AUsersLinkIsFollowedToItsTargetAProgramsNameIsReplaced) {
  fs::create_directory(directory / "sub");
  std::ofstream(directory / "sub" / "target") << "old target";
  fs::create_symlink("sub/target", directory / "link");
  fs::create_symlink("link", directory / "link to link");
  // The target does not exist yet: the writer must take the name the link points at and create the
  // file in sub.
  fs::create_symlink("sub/absent", directory / "dangling");

  // Each relative link is resolved from its own directory: "link to link" gives "link", which
  // gives "sub/target". The temporary is then made and renamed in sub, so both links stand.
  writeWhole(directory / "link to link", NamePolicy::chosenByUser, "through two links");
  EXPECT_TRUE(fs::is_symlink(directory / "link to link"));
  EXPECT_TRUE(fs::is_symlink(directory / "link"));
  EXPECT_EQ(scratch.file("sub/target"), "through two links");
  EXPECT_EQ(scratch.files(), (std::vector<std::string>{"dangling", "link", "link to link", "sub"}));

  writeWhole(directory / "dangling", NamePolicy::chosenByUser, "made at the target");
  EXPECT_TRUE(fs::is_symlink(directory / "dangling"));
  EXPECT_EQ(scratch.file("sub/absent"), "made at the target");

  // The same link under the other policy: the rename lands on the link itself, and its former
  // target keeps its bytes.
  writeWhole(directory / "link", NamePolicy::madeByProgram, "replaced");
  EXPECT_FALSE(fs::is_symlink(directory / "link"));
  EXPECT_EQ(scratch.file("link"), "replaced");
  EXPECT_EQ(scratch.file("sub/target"), "through two links");

  // A link to itself never resolves, so following stops at the hop limit and the constructor
  // throws before any temporary exists.
  fs::create_symlink("loop", directory / "loop");
  EXPECT_EQ(errorWriting(directory / "loop", NamePolicy::chosenByUser), ELOOP);
}

TEST_F(FileWriterTest, ADirectoryIsRefusedAsSuch) {
  fs::create_directory(directory / "d");
  EXPECT_EQ(errorWriting(directory / "d", NamePolicy::chosenByUser), EISDIR);
  EXPECT_EQ(errorWriting(directory / "d", NamePolicy::madeByProgram), EISDIR);
  // A missing file is no error to the constructor; with its parent missing too, it is creating the
  // temporary that fails with ENOENT.
  EXPECT_EQ(errorWriting(directory / "missing" / "f", NamePolicy::chosenByUser), ENOENT);
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"d"});
}

TEST_F(FileWriterTest, AUsersFifoIsWrittenAsAStreamAndStaysAFifo) {
  ASSERT_EQ(::mkfifo((directory / "pipe").c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing blocks until someone opens it for reading, so the reader needs its
  // own thread. The 200000 bytes exceed Linux's default pipe capacity of 65536, so the writer must
  // also wait for it to drain.
  std::thread reader([&] { received = scratch.file("pipe"); });
  writeWhole(directory / "pipe", NamePolicy::chosenByUser, std::string(200000, 'x'));
  reader.join();
  EXPECT_EQ(received, std::string(200000, 'x'));
  EXPECT_TRUE(fs::is_fifo(directory / "pipe"));
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"pipe"});
}

TEST_F(FileWriterTest, AUsersSocketIsWrittenThroughAConnection) {
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (directory / "socket").string();
  // Strictly less, to leave room for the terminating zero copied below.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Listening before the writer starts lets its connect succeed even if the thread has not reached
  // accept yet.
  ASSERT_EQ(::listen(listener, 1), 0);
  std::string received;
  std::thread reader([&] {
    const int connection = ::accept(listener, nullptr, nullptr);
    char piece[4096];
    // Ends when read returns 0, which happens once finish() closes the writer's end.
    for (ssize_t count; (count = ::read(connection, piece, sizeof piece)) > 0;) received.append(piece, count);
    ::close(connection);
  });
  writeWhole(directory / "socket", NamePolicy::chosenByUser, "over the socket");
  reader.join();
  ::close(listener);
  EXPECT_EQ(received, "over the socket");
  EXPECT_TRUE(fs::is_socket(directory / "socket"));
}

TEST_F(FileWriterTest, AUsersHardLinkedFileKeepsItsOtherNamesAndItsInode) {
  // Longer than the new bytes, so a rewrite that forgot to cut the file to its new length would
  // leave a tail and fail the comparison.
  std::ofstream(directory / "f") << "the old contents, longer than the new";
  fs::create_hard_link(directory / "f", directory / "other name");
  const ino_t before = statusOf(directory / "f").st_ino;
  writeWhole(directory / "f", NamePolicy::chosenByUser, "new");
  EXPECT_EQ(statusOf(directory / "f").st_ino, before);
  EXPECT_EQ(scratch.file("other name"), "new");
  EXPECT_EQ(scratch.files(), (std::vector<std::string>{"f", "other name"}));

  // An export's name is the program's: the name is replaced, the other kept.
  writeWhole(directory / "f", NamePolicy::madeByProgram, "export");
  // The second name still holds the old inode, so the new file cannot have been given the same
  // number.
  EXPECT_NE(statusOf(directory / "f").st_ino, before);
  EXPECT_EQ(scratch.file("other name"), "new");
}

TEST_F(FileWriterTest, AUsersFileKeepsItsOwnerAndGroupWhereTheyCanBeKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  std::ofstream(directory / "f") << "old";
  // The temporary starts out owned by root, so the writer has to hand it over with fchown before
  // the rename.
  ASSERT_EQ(::chown((directory / "f").c_str(), 65534, 65534), 0);
  writeWhole(directory / "f", NamePolicy::chosenByUser, "new");
  EXPECT_EQ(statusOf(directory / "f").st_uid, 65534u);
  EXPECT_EQ(statusOf(directory / "f").st_gid, 65534u);
  EXPECT_EQ(scratch.file("f"), "new");
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"f"});
}

TEST_F(FileWriterTest, ARewriteInPlaceIsStagedInTheStagingDirectoryAndLeavesNothingThere) {
  testing::ScratchDirectory staging;
  std::ofstream(directory / "f") << "the old contents, longer than the new";
  ::chmod((directory / "f").c_str(), 04764);
  const ino_t before = statusOf(directory / "f").st_ino;
  {
    testing::ReadOnlyDirectory readOnly(directory);
    // Checked only here, since skipping returns from the whole test before the second block.
    if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";
    // Never finished: the bytes stay in the staging file, which vanishes when its descriptor
    // closes, and the old contents are not touched.
    FileWriter abandoned(directory / "f", NamePolicy::chosenByUser, staging.path());
    abandoned.write("abandoned");
  }
  {
    testing::ReadOnlyDirectory readOnly(directory);
    FileWriter writer(directory / "f", NamePolicy::chosenByUser, staging.path());
    // More than one copy piece of 262144 bytes, so the rewrite loops: a second piece carries the
    // remaining 37856.
    writer.write(std::string(300000, 'n'));
    EXPECT_TRUE(staging.files().empty());  // an unnamed file
    EXPECT_TRUE(holdsFileIn(staging.path()));
    EXPECT_EQ(scratch.file("f"), "the old contents, longer than the new");
    writer.finish();
  }
  EXPECT_EQ(scratch.file("f"), std::string(300000, 'n'));
  EXPECT_EQ(statusOf(directory / "f").st_ino, before);
  // From 04764, the mask 0666 leaves 0664: set-user-id and the owner's execute bit go, read and
  // write bits stay.
  EXPECT_EQ(statusOf(directory / "f").st_mode & 07777, 0664u);
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"f"});
  EXPECT_TRUE(staging.files().empty());
  EXPECT_FALSE(holdsFileIn(staging.path()));
}

TEST_F(FileWriterTest, WriteFailuresCarryTheStepAndTheSystemsReason) {
  FileWriter writer(directory / "f", NamePolicy::chosenByUser, kNoTmpdir);
  // By default this signal kills the process; ignored, it lets the write fail with EFBIG instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit lowered = saved;
  // Only the soft limit is lowered, so the saved one can be restored without privilege.
  lowered.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &lowered);
  try {
    // The first call can store 100 of the 200 bytes; the retry for the rest is what fails.
    writer.write(std::string(200, 'x'));
    ADD_FAILURE() << "a write past the size limit went through";
  } catch (const FileError& failure) {
    EXPECT_EQ(failure.step(), FileStep::write);
    EXPECT_EQ(failure.error(), EFBIG);
    EXPECT_STREQ(failure.what(), "File too large");
    EXPECT_EQ(failure.path(), (directory / "f").string());
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  // The writer is still alive here: the temporary was removed before the exception was thrown, not
  // by the destructor.
  EXPECT_TRUE(scratch.files().empty());
}

}  // namespace
}  // namespace bestiary::files
