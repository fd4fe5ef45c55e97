#pragma once

// Test support for the fuzz targets: a broken promise stops the run at once,
// so libFuzzer keeps the input and the replay driver fails its test.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace bestiary::testing {

[[noreturn]] inline void fuzzFailure(const char* file, int line, const char* condition, std::string_view detail) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
  if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace bestiary::testing

// Checks a promise in every build, optimised or not; detail says what was seen.
#define FUZZ_CHECK(condition, detail)                                                               \
  do {                                                                                              \
    if (!(condition)) ::bestiary::testing::fuzzFailure(__FILE__, __LINE__, #condition, (detail)); \
  } while (false)
