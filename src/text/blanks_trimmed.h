#pragma once

#include <string_view>

namespace bestiary {

// The text without the blanks before and after it: stored names and the
// template fields of a sheet carry them for the screen's columns alone.
inline std::string_view blanksTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace bestiary
