/*
 * Checks that a signal removes the temporaries and ends the program, that SignalsHeld delays it,
 * and that a signal ignored beforehand stays ignored. Each case runs in a forked child, as the
 * signal ends the process it reaches. The parent then looks at the child's wait status and at what
 * is left in the scratch directory.
 */
#include "files/temporary_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "files/file_writer.h"
#include "files/test_scratch_directory.h"

namespace bestiary::files {
namespace {

namespace fs = std::filesystem;

// The staging directory of a run without $TMPDIR: a rewrite in place stages in /tmp.
const fs::path kNoTmpdir;

// Runs the action in a child process and returns how it ended.
int statusOfChild(const std::function<void()>& action) {
  const pid_t child = ::fork();
  // The child ends by a signal or by _exit, never by returning, so the fixture's destructor does
  // not run there and the scratch directory stays for the parent to look at.
  if (child == 0) {
    action();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

class TemporaryFilesTest : public ::testing::Test {
 protected:
  testing::ScratchDirectory scratch;
  // Must stay below scratch: members are initialised in the order of their declaration, and this
  // one reads scratch's path.
  const fs::path directory = scratch.path();
};

TEST_F(TemporaryFilesTest, EachSignalRemovesEveryTemporaryAndEndsTheProgramByThatSignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    std::ofstream(directory / "f") << "old";
    const int status = statusOfChild([&] {
      TemporariesRemovedOnSignals removed;
      FileWriter first(directory / "f", NamePolicy::chosenByUser, kNoTmpdir);
      FileWriter second(directory / "g", NamePolicy::madeByProgram, kNoTmpdir);
      first.write("part of the new");
      second.write("part");
      ::raise(signal);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << signal;
    EXPECT_EQ(WTERMSIG(status), signal);
    // Neither writer finished, so "g" never appears and "f" keeps its old bytes; any other name
    // here would be a temporary left behind.
    EXPECT_EQ(scratch.files(), std::vector<std::string>{"f"}) << signal;
    EXPECT_EQ(scratch.file("f"), "old");
  }
}

TEST_F(TemporaryFilesTest, ASignalWaitsWhileHeldAndASignalIgnoredBeforeStaysIgnored) {
  const int held = statusOfChild([&] {
    TemporariesRemovedOnSignals removed;
    FileWriter writer(directory / "f", NamePolicy::chosenByUser, kNoTmpdir);
    {
      // The handler only notes the signal while this lives. Its destructor, at the closing brace,
      // ends the child, so "done while held" is written and "after" is not.
      SignalsHeld hold;
      ::raise(SIGTERM);
      std::ofstream(directory / "done while held") << "x";
    }
    std::ofstream(directory / "after") << "x";
  });
  ASSERT_TRUE(WIFSIGNALED(held));
  EXPECT_EQ(WTERMSIG(held), SIGTERM);
  EXPECT_EQ(scratch.files(), std::vector<std::string>{"done while held"});

  const int ignored = statusOfChild([&] {
    // Has to come before the guard, whose constructor finds SIG_IGN as the previous action and
    // puts it back.
    std::signal(SIGHUP, SIG_IGN);
    TemporariesRemovedOnSignals removed;
    FileWriter writer(directory / "g", NamePolicy::chosenByUser, kNoTmpdir);
    writer.write("new");
    ::raise(SIGHUP);
    writer.finish();
  });
  ASSERT_TRUE(WIFEXITED(ignored));
  EXPECT_TRUE(fs::exists(directory / "g"));
}

}  // namespace
}  // namespace bestiary::files
