#pragma once

#include <stdexcept>

namespace bestiary::cli {

// Exit statuses of the command line (the BSD sysexits values).
inline constexpr int kExitUsage = 64;
inline constexpr int kExitInternal = 70;
inline constexpr int kExitCannotCreate = 73;

// A command line the program cannot act on: the message names the problem and
// the valid choices.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Output that could not be written: the message names the target and the reason.
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace bestiary::cli
