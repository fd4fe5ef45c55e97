#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace bestiary::cli {

// Which of the process's own standard streams a path names, as the system
// spells them: 1 for /dev/stdout, /dev/fd/1, /proc/self/fd/1 (or the
// process's own number, or thread-self, in place of self), 2 for the same
// with stderr and 2. Such a path is written as the stream itself, where the
// shell opened it (appending, into a pipe), not opened again by name.
// Repeated slashes and "." steps are read as the system reads them; any
// other path, a relative one included, names no stream.
std::optional<int> standardStreamNamed(std::string_view path, pid_t process);

}  // namespace bestiary::cli
