#pragma once

#include <string_view>

namespace bestiary::cli {

// What --help prints: usage, the commands, the options, an example of each.
std::string_view helpText();

// "bestiary" and the version number.
std::string_view versionText();

}  // namespace bestiary::cli
