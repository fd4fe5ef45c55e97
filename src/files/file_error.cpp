/*
 * Pairs a failed step and path with the system's words for the error number, which become the
 * exception's what().
 */
#include "files/file_error.h"

#include <locale.h>

#include <cstring>
#include <utility>

namespace bestiary::files {

FileError::FileError(FileStep step, int error, std::string path)
    : std::runtime_error(systemReason(error)), step_(step), error_(error), path_(std::move(path)) {}

std::string systemReason(int error) {
  // Made once, on first use; if newlocale fails, the current locale's words serve instead.
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return plain ? ::strerror_l(error, plain) : std::strerror(error);
}

}  // namespace bestiary::files
