/*
 * Checks the outcome and the reason readRegularFile gives for a file within and beyond its limit,
 * for paths that are no regular file and for paths that lead nowhere. Each test works in a scratch
 * directory of its own, which is removed when the test ends.
 */
#include "files/regular_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

#include "files/test_scratch_directory.h"

namespace bestiary::files {
namespace {

using Outcome = RegularFileReading::Outcome;

TEST(RegularFile, ReadsAFileWholeUpToItsLimit) {
  const testing::ScratchDirectory scratch;
  const auto path = scratch.path() / "set.csv";
  // The length 3 keeps the zero byte; from the literal alone the string would end after "a". The
  // unnamed stream closes at the end of this statement, so the bytes are in the file before it is
  // read.
  std::ofstream(path, std::ios::binary) << std::string("a\0b", 3);
  const RegularFileReading reading = readRegularFile(path, 3);
  EXPECT_EQ(reading.outcome, Outcome::read);
  EXPECT_EQ(reading.bytes, std::string("a\0b", 3));
  // The limit is inclusive: three bytes pass a limit of 3 and are too many for 2.
  EXPECT_EQ(readRegularFile(path, 2).outcome, Outcome::tooLarge);
}

// What would block or never end is refused by what it is, at once.
TEST(RegularFile, RefusesWhatIsNoRegularFileWithoutReadingIt) {
  const testing::ScratchDirectory scratch;
  const auto fifo = scratch.path() / "pipe.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::filesystem::path path;
    std::string kind;
  } cases[] = {
      {fifo, "a pipe (FIFO)"},
      {"/dev/zero", "a character device"},
      {"/dev/null", "a character device"},
      {scratch.path(), "a directory"},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const RegularFileReading reading = readRegularFile(c.path, 1024);
    // Measured after the call returns, so it catches a slow refusal; a call that blocked for ever
    // would hang here instead.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.path;
    EXPECT_EQ(reading.outcome, Outcome::notRegular) << c.path;
    EXPECT_EQ(reading.reason, c.kind) << c.path;
  }
}

TEST(RegularFile, NamesWhyAPathCannotBeRead) {
  const testing::ScratchDirectory scratch;
  const auto loop = scratch.path() / "loop.csv";
  // The link names itself, so following it can never reach a file.
  std::filesystem::create_symlink(loop, loop);
  const RegularFileReading looping = readRegularFile(loop, 1024);
  EXPECT_EQ(looping.outcome, Outcome::failed);
  EXPECT_EQ(looping.reason, "Too many levels of symbolic links");
  EXPECT_EQ(readRegularFile(scratch.path() / "absent.csv", 1024).reason, "No such file or directory");
}

}  // namespace
}  // namespace bestiary::files
