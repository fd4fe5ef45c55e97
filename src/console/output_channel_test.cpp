/*
 * Checks OutputChannels against a real scratch directory and an in-memory screen, from the fault
 * numbers to the bytes, modes and names left on disk. Most cases open a channel, print, then close
 * or discard it, and look at the directory afterwards, since a file's content counts only once its
 * channel is closed. Some cases make the system itself refuse, through permissions, links, a
 * lowered size limit or a small mounted file system. Those that depend on the user's rights skip
 * themselves where the refusal cannot be arranged.
 */
#include "console/output_channel.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/test_read_only_directory.h"
#include "files/test_scratch_directory.h"
#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

namespace fs = std::filesystem;

// Does not follow a link, so a link still standing at the path is not mistaken for its target.
fs::perms modeOf(const fs::path& path) { return fs::symlink_status(path).permissions(); }

// The fault an action raises, with the system's reason.
std::pair<int, std::string> faultAndReasonOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Fault& failure) {
    return {failure.number(), failure.reason()};
  }
  // Number 0 means that no fault was raised; exceptions other than Fault pass through to the test.
  return {0, ""};
}

// Reads in binary so that CR LF is compared byte for byte. A missing file gives an empty string,
// just as an empty file does.
std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Member order matters: directory is taken from scratch, and channels keeps a reference to screen.
// As the last member, channels is destroyed first, while the screen and the scratch directory
// still exist.
class OutputChannelsTest : public ::testing::Test {
 protected:
  // The screen channel is open before each test body, so opening that number again is a fault.
  void SetUp() override { channels.openChannel("SCRN:", kScreenChannel); }
  std::vector<std::string> filesInDirectory() const { return scratch.files(); }

  testing::ScratchDirectory scratch;
  const fs::path directory = scratch.path();
  TextScreen screen;
  OutputChannels channels{screen, directory};
};

// From column 70 of 80, eleven of the fifteen letters fit on row 3. The other four go to row 4 and
// leave the position at column 5. The text is split at the edge, not moved to the next row whole.
TEST_F(OutputChannelsTest, ScreenChannelWritesWithoutTheFitRule) {
  screen.setPrintPosition(3, 70);
  channels.printToChannel(kScreenChannel, std::string(15, 'w'), false);
  EXPECT_EQ(screen.rowText(3).substr(69), std::string(11, 'w'));
  EXPECT_EQ(screen.rowText(4).substr(0, 5), "wwww ");
  EXPECT_EQ(screen.column(), 5);

  // Eighty characters fill row 6 exactly, and the line end then moves to row 7, not row 8: a full
  // row gains no blank row after it.
  screen.setPrintPosition(6, 1);
  channels.printToChannel(kScreenChannel, std::string(80, 'r'), true);
  EXPECT_EQ(screen.row(), 7);
  EXPECT_EQ(screen.column(), 1);
}

// The characters after the colon are ignored, and the empty directory shows that no file was made
// for them.
TEST_F(OutputChannelsTest, ScreenDeviceNameIsCaseBlind) {
  channels.openChannel("scrn:whatever", 3);
  EXPECT_TRUE(channels.isOpen(3));
  EXPECT_FALSE(channels.isFile(3));
  EXPECT_TRUE(filesInDirectory().empty());
}

// openFileChannel skips the device test, so the text lands in a file really called "SCRN:" and row
// 1 of the screen stays blank.
TEST_F(OutputChannelsTest, AFileChannelNeverTakesItsNameForTheScreen) {
  channels.openFileChannel("SCRN:", kFileChannel);
  EXPECT_TRUE(channels.isFile(kFileChannel));
  channels.printToChannel(kFileChannel, "export", true);
  channels.closeChannel(kFileChannel);
  EXPECT_EQ(contentsOf(directory / "SCRN:"), "export\r\n");
  EXPECT_EQ(screen.rowText(1), std::string(80, ' '));
}

// The 100 letters show that a file has no wrap at column 80, and the lone CR and LF that nothing
// is translated.
TEST_F(OutputChannelsTest, FileGetsBytesUnchangedAndLineEndsOnlyWhereAsked) {
  channels.openChannel("ROW.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, std::string(80, '\xC4'), true);
  channels.printToChannel(kFileChannel, std::string(100, 'x'), false);
  channels.printToChannel(kFileChannel, "ab ", false);
  channels.printToChannel(kFileChannel, "c\rd\n", false);
  // The file must be closed before it is read. Closing everything also closes the screen channel
  // that SetUp opened.
  channels.closeAllChannels();
  EXPECT_FALSE(channels.isOpen(kScreenChannel));
  const std::string bytes = contentsOf(directory / "ROW.DOC");
  // The first print gives 80 bytes plus CR LF, so the second part starts at offset 82.
  EXPECT_EQ(bytes.substr(0, 82), std::string(80, '\xC4') + "\r\n");
  EXPECT_EQ(bytes.substr(82), std::string(100, 'x') + "ab c\rd\n");
}

TEST_F(OutputChannelsTest, ChannelFaults) {
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("SCRN:", kScreenChannel); }), 55);
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.printToChannel(kFileChannel, "x", true); }), 52);
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("", kFileChannel); }), 64);
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("../ESCAPE.DOC", kFileChannel); }), 64);
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("A/B.DOC", kFileChannel); }), 64);
  // This name passes usableFileName and is refused by the system as too long, which openFaultOf
  // also maps to 64.
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel(std::string(300, 'n'), kFileChannel); }), 64);
  channels.openChannel("ONE.DOC", kFileChannel);
  // The number is checked before the name, so a good new name on a busy channel still gives 55.
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("TWO.DOC", kFileChannel); }), 55);
  // A new directory counts for later opens only; ONE.DOC got its path when it was opened.
  channels.setDirectory(directory / "missing");
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("THREE.DOC", 3); }), 76);
  EXPECT_FALSE(channels.isOpen(3));
}

// A refused open must leave neither an entry in the table nor a temporary file in the directory.
TEST_F(OutputChannelsTest, ReadOnlyDirectoryGivesPermissionDeniedAndNoFile) {
  {
    testing::ReadOnlyDirectory readOnly(directory);
    if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";
    EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("LOCKED.DOC", kFileChannel); }), 70);
    EXPECT_FALSE(channels.isOpen(kFileChannel));
  }
  EXPECT_TRUE(filesInDirectory().empty());
}

// Until the close the text is not to be seen under the real name; afterwards the real name is the
// only one in the directory.
TEST_F(OutputChannelsTest, TheFileAppearsOnlyWhenClosed) {
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "half", false);
  EXPECT_FALSE(fs::exists(directory / "Wolf.DOC"));
  channels.closeChannel(kFileChannel);
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"Wolf.DOC"});
}

// The second text is shorter than the first, so any bytes left over from the old file would show
// up in the comparison.
TEST_F(OutputChannelsTest, ASecondExportReplacesTheFirst) {
  for (const char* text : {"first export, longer", "second"}) {
    channels.openChannel("Wolf.DOC", kFileChannel);
    channels.printToChannel(kFileChannel, text, true);
    channels.closeChannel(kFileChannel);
  }
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "second\r\n");
  EXPECT_EQ(filesInDirectory().size(), 1u);
}

// The second channel has already taken text when it is discarded, so this shows that neither its
// open nor its print touches the finished file.
TEST_F(OutputChannelsTest, DiscardKeepsTheOldFile) {
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "old", true);
  channels.closeChannel(kFileChannel);
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "new", true);
  channels.discardChannel(kFileChannel);
  EXPECT_FALSE(channels.isOpen(kFileChannel));
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "old\r\n");
  EXPECT_EQ(filesInDirectory().size(), 1u);
}

// Here the table goes out of scope with the channel open, so the clean-up comes from the
// destructor and not from discardChannel.
TEST_F(OutputChannelsTest, AnUnfinishedExportLeavesNothingBehind) {
  {
    OutputChannels abandoned(screen, directory);
    abandoned.openChannel("Gone.DOC", kFileChannel);
    abandoned.printToChannel(kFileChannel, "partial", false);
  }
  EXPECT_TRUE(filesInDirectory().empty());
}

TEST_F(OutputChannelsTest, FailedCloseRemovesTheTemporaryFile) {
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "text", true);
  // A directory now standing at the target name makes the final rename fail.
  fs::create_directory(directory / "Wolf.DOC");
  // The directory is given content, so it cannot be removed as an empty one to make room for the
  // file.
  fs::create_directory(directory / "Wolf.DOC" / "inside");
  const int number = testing::faultRaisedBy([&] { channels.closeChannel(kFileChannel); });
  // writeFaultOf gives 70 for a refusal of rights and 75 for other codes; either is accepted, as
  // the system chooses the code.
  EXPECT_TRUE(number == 75 || number == 70) << number;
  // The failed close has still freed the channel, and the listing below shows that no temporary
  // file stayed beside the directory.
  EXPECT_FALSE(channels.isOpen(kFileChannel));
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"Wolf.DOC"});
  EXPECT_TRUE(fs::is_directory(directory / "Wolf.DOC"));
}

// The fault must come from the open, before any text is printed, and the old file must keep its
// content.
TEST_F(OutputChannelsTest, ReadOnlyTargetIsRefusedAtOpen) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  std::ofstream(directory / "Kept.DOC") << "kept";
  fs::permissions(directory / "Kept.DOC", fs::perms::owner_read);
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("Kept.DOC", kFileChannel); }), 70);
  EXPECT_EQ(contentsOf(directory / "Kept.DOC"), "kept");
  EXPECT_EQ(filesInDirectory().size(), 1u);
}

TEST_F(OutputChannelsTest, TheNewFileTakesOnlyReadAndWriteBitsAndNeverFromALink) {
  // Fixes the mask so that the expected modes do not depend on who runs the test: 0666 less 022 is
  // 0644. The old mask is put back after the loop.
  const mode_t previousMask = ::umask(022);
  std::ofstream(directory / "Old.DOC") << "old";
  // Set-user-ID, set-group-ID and the owner's execute bit must go: 06764 reduced to its read and
  // write bits is 0664. The group's write bit stays although the mask would clear it for a new
  // file.
  fs::permissions(directory / "Old.DOC", static_cast<fs::perms>(06764));
  std::ofstream(directory / "elsewhere") << "linked";
  // If the link were followed, the export would take read and write bits for everyone from this
  // file, or overwrite it.
  fs::permissions(directory / "elsewhere", static_cast<fs::perms>(04777));
  fs::create_symlink("elsewhere", directory / "Link.DOC");

  const struct {
    const char* name;
    fs::perms expected;
  } cases[] = {
      {"New.DOC", static_cast<fs::perms>(0644)},   // 0666 less the umask
      {"Old.DOC", static_cast<fs::perms>(0664)},   // its read and write bits only
      {"Link.DOC", static_cast<fs::perms>(0644)},  // as new: the link is replaced, its target ignored
  };
  for (const auto& each : cases) {
    channels.openChannel(each.name, kFileChannel);
    channels.printToChannel(kFileChannel, "new", true);
    channels.closeChannel(kFileChannel);
    EXPECT_EQ(modeOf(directory / each.name), each.expected) << each.name;
    EXPECT_EQ(contentsOf(directory / each.name), "new\r\n") << each.name;
  }
  ::umask(previousMask);
  // The link itself has become a plain file, while its old target keeps both its text and its
  // mode.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(directory / "Link.DOC")));
  EXPECT_EQ(contentsOf(directory / "elsewhere"), "linked");
  EXPECT_EQ(modeOf(directory / "elsewhere"), static_cast<fs::perms>(04777));
}

TEST_F(OutputChannelsTest, FilesWaitingUnderLikelyTemporaryNamesNeitherBlockNorChangeTheExport) {
  // Occupies a thousand names built from the file name, the process ID and a counter, so a writer
  // relying on such names would meet a file at each try.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::ofstream(directory / (".Wolf.DOC." + std::to_string(::getpid()) + "." + std::to_string(attempt))) << "x";
  }
  fs::create_symlink("/nonexistent", directory / ".Wolf.DOC.");
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "text", true);
  channels.closeChannel(kFileChannel);
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "text\r\n");
  // The thousand files, the dangling link and the finished export make 1002; a leftover temporary
  // file would make it more.
  EXPECT_EQ(filesInDirectory().size(), 1002u);
  EXPECT_EQ(contentsOf(directory / (".Wolf.DOC." + std::to_string(::getpid()) + ".0")), "x");
}

// With no new file allowed in the directory, a rename is impossible and the writer has to fall
// back on the existing file.
TEST_F(OutputChannelsTest, AWritableFileInADirectoryThatTakesNoNewFilesIsRewrittenInPlace) {
  std::ofstream(directory / "Wolf.DOC") << "the old export, longer than the new";
  fs::permissions(directory / "Wolf.DOC", static_cast<fs::perms>(04764));
  std::ofstream(directory / "elsewhere") << "linked";
  fs::create_symlink("elsewhere", directory / "Link.DOC");
  // The inode number tells the two ways apart: rewriting keeps it, while renaming a new file over
  // the old name would change it.
  const auto inode = [&] {
    // The word struct is needed because stat is also the name of a function.
    struct stat status {};
    ::stat((directory / "Wolf.DOC").c_str(), &status);
    return status.st_ino;
  };
  const ino_t before = inode();
  testing::ReadOnlyDirectory readOnly(directory);
  if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";

  // Abandoned: the old file is untouched.
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "abandoned", true);
  channels.discardChannel(kFileChannel);
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "the old export, longer than the new");

  // Completed: the same file now holds exactly the new export.
  channels.openChannel("Wolf.DOC", kFileChannel);
  channels.printToChannel(kFileChannel, "new", true);
  // Even in this mode the printed text does not reach the old file before the close.
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "the old export, longer than the new");
  channels.closeChannel(kFileChannel);
  // The new text is shorter, so this also shows that the rest of the old one was cut off.
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "new\r\n");
  EXPECT_EQ(inode(), before);
  // The mode rule holds here too: 04764 loses set-user-ID and the execute bit and becomes 0664.
  EXPECT_EQ(modeOf(directory / "Wolf.DOC"), static_cast<fs::perms>(0664));

  // Through a link nothing is rewritten in place.
  EXPECT_EQ(testing::faultRaisedBy([&] { channels.openChannel("Link.DOC", kFileChannel); }), 70);
  EXPECT_EQ(contentsOf(directory / "elsewhere"), "linked");
  // No temporary file was added, and the refused link is still in its place.
  EXPECT_EQ(filesInDirectory(), (std::vector<std::string>{"Link.DOC", "Wolf.DOC", "elsewhere"}));
}

// Lowers one resource limit for the lifetime of the object.
class LoweredLimit {
 public:
  LoweredLimit(int resource, rlim_t value) : resource_(resource) {
    ::getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    // Lowers only the soft limit. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    lowered.rlim_cur = value;
    ::setrlimit(resource_, &lowered);
  }
  ~LoweredLimit() { ::setrlimit(resource_, &saved_); }
  // A copy would restore the limit at the end of its own life, while the first object still counts
  // on it.
  LoweredLimit(const LoweredLimit&) = delete;
  LoweredLimit& operator=(const LoweredLimit&) = delete;

 private:
  int resource_;
  rlimit saved_{};
};

TEST_F(OutputChannelsTest, FileFaultsCarryTheSystemsReason) {
  // A link to itself makes any path through it fail with ELOOP, which has no case of its own in
  // openFaultOf and so gives 53.
  fs::create_symlink("loop", directory / "loop");
  const struct {
    fs::path directory;
    int number;
    const char* reason;
  } opens[] = {
      {directory / "missing", 76, "No such file or directory"},
      {directory / "loop", 53, "Too many levels of symbolic links"},
  };
  for (const auto& each : opens) {
    channels.setDirectory(each.directory);
    const auto [number, reason] = faultAndReasonOf([&] { channels.openChannel("Wolf.DOC", kFileChannel); });
    EXPECT_EQ(number, each.number) << each.directory;
    EXPECT_EQ(reason, each.reason) << each.directory;
  }
  channels.setDirectory(directory);
  {
    channels.openChannel("Wolf.DOC", kFileChannel);
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with EFBIG instead
    // and can be tested.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // The print of 200 bytes crosses the limit of 100, and the fault comes from that print, not
    // from a later close.
    const LoweredLimit fileSize(RLIMIT_FSIZE, 100);
    const auto [number, reason] =
        faultAndReasonOf([&] { channels.printToChannel(kFileChannel, std::string(200, 'x'), true); });
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(number, 75);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(faultTextWithReason(Fault(number, reason)), "Path/File access error (File too large)");
  }
  // A reason equal to the fault's own text is not repeated in brackets, so the result is the same
  // as with no reason.
  EXPECT_EQ(faultTextWithReason(Fault(70, "Permission denied")), "Permission denied");
  EXPECT_EQ(faultTextWithReason(Fault(70)), "Permission denied");
}

// A file system of a few pages mounted over the test directory, for root only.
class FullDiskTest : public OutputChannelsTest {
 protected:
  void SetUp() override {
    OutputChannelsTest::SetUp();
    // The user is checked first, so the mount is tried only by root. If either part fails, mounted
    // stays false and the test skips.
    mounted = ::geteuid() == 0 && ::mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  void TearDown() override {
    // Unmounts before the fixture's members are destroyed, as the scratch directory is the mount
    // point.
    if (mounted) ::umount(directory.c_str());
    OutputChannelsTest::TearDown();
  }
  bool mounted = false;
};

TEST_F(FullDiskTest, AFullDiskSaysSoAndKeepsTheOldFile) {
  if (!mounted) GTEST_SKIP() << "cannot mount a small file system here";
  // 256 KiB is four times the size of the mounted file system, so the text cannot fit.
  const std::string tooBig(256 * 1024, 'x');
  std::ofstream(directory / "Wolf.DOC") << "old";

  // Write and rename: the fault comes with the write, the old file stays.
  channels.openChannel("Wolf.DOC", kFileChannel);
  const auto [number, reason] = faultAndReasonOf([&] { channels.printToChannel(kFileChannel, tooBig, true); });
  EXPECT_EQ(number, 75);
  EXPECT_EQ(reason, "No space left on device");
  // A failed print leaves the channel open, so it has to be discarded before the number is used
  // again.
  channels.discardChannel(kFileChannel);
  EXPECT_EQ(filesInDirectory(), std::vector<std::string>{"Wolf.DOC"});
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "old");

  // Rewritten in place: the space is asked for before the old text goes.
  testing::ReadOnlyDirectory readOnly(directory);
  if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";
  channels.openChannel("Wolf.DOC", kFileChannel);
  // In this mode the print raises nothing; the lack of space shows only when the close has to put
  // the text into the old file.
  channels.printToChannel(kFileChannel, tooBig, true);
  const auto [inPlaceNumber, inPlaceReason] = faultAndReasonOf([&] { channels.closeChannel(kFileChannel); });
  EXPECT_EQ(inPlaceNumber, 75);
  EXPECT_EQ(inPlaceReason, "No space left on device");
  EXPECT_FALSE(channels.isOpen(kFileChannel));
  // The old text survives a failed close because the space is secured before anything is
  // overwritten.
  EXPECT_EQ(contentsOf(directory / "Wolf.DOC"), "old");
}

}  // namespace
}  // namespace bestiary
