/*
 * Checks the recognition of standard stream paths, first as a function on its own, then through
 * the -o option of the sheet command.
 */
#include "cli/standard_stream.h"

#include <gtest/gtest.h>

#include "cli/test_run.h"

namespace bestiary::cli {
namespace {

using testing::run;

TEST(StandardStream, TheSystemsNamesOfStandardOutputAndErrorAreKnown) {
  // 4321 stands for the process's own number, so /proc/4321 is recognised and /proc/1234 is not.
  // The other refusals cover relative paths, "..", extra steps and other descriptors.
  const struct {
    const char* path;
    std::optional<int> stream;
  } cases[] = {
      {"/dev/stdout", 1},          {"/dev/stderr", 2},           {"/dev/fd/1", 1},
      {"/dev/fd/2", 2},            {"/proc/self/fd/1", 1},       {"/proc/self/fd/2", 2},
      {"/proc/thread-self/fd/1", 1}, {"/proc/4321/fd/2", 2},     {"//dev/./stdout", 1},
      {"/dev//fd/1/", 1},          {"/dev/stdin", std::nullopt}, {"/dev/fd/0", std::nullopt},
      {"/dev/fd/3", std::nullopt}, {"/dev/fd/01", std::nullopt}, {"/dev/fd/", std::nullopt},
      {"/proc/1234/fd/1", std::nullopt}, {"/proc/self/fd/1/x", std::nullopt},
      {"dev/stdout", std::nullopt}, {"stdout", std::nullopt},    {"/dev/../dev/stdout", std::nullopt},
      {"", std::nullopt},          {"-", std::nullopt},          {"/dev/stdout2", std::nullopt},
  };
  for (const auto& known : cases) EXPECT_EQ(standardStreamNamed(known.path, 4321), known.stream) << known.path;
}

TEST(StandardStream, OutputNamedSoIsWrittenToThatStream) {
  // The same seed in each run makes the sheets comparable; this one, without -o, is the expected
  // text.
  const std::string sheet = run({"sheet", "2", "1", "--seed", "3"}).out;
  const auto out = run({"sheet", "2", "1", "--seed", "3", "-o", "/dev/stdout"});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, sheet);
  // Naming standard error must move the whole sheet there and leave standard output empty.
  const auto err = run({"sheet", "2", "1", "--seed", "3", "-o", "/proc/self/fd/2"});
  EXPECT_EQ(err.status, 0);
  EXPECT_TRUE(err.out.empty());
  EXPECT_EQ(err.err, sheet);
}

}  // namespace
}  // namespace bestiary::cli
