#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace bestiary::files {

// A file read whole, or why not.
struct RegularFileReading {
  enum class Outcome { read, tooLarge, notRegular, failed };
  Outcome outcome = Outcome::failed;
  std::string bytes;   // read: the whole file
  std::string reason;  // notRegular: what the path is ("a pipe (FIFO)");
                       // failed: the system's words
};

// Reads a regular file of at most `limit` bytes. Anything else is refused by
// what it is, before a byte is read: a pipe or a terminal would block
// for ever, and a device such as /dev/zero never ends. The size is what was
// read, not what the file claims.
RegularFileReading readRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace bestiary::files
