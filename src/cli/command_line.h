#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/invocation.h"

namespace bestiary::cli {

// Parses the arguments after the program name. Throws UsageError for an
// unknown command or option, a missing or extra argument and a seed out of
// range; no arguments, or only --seed, is the interactive program.
Invocation parseCommandLine(const std::vector<std::string>& arguments);

// A whole number within [lowest, highest], or nothing.
std::optional<long> wholeNumberIn(const std::string& text, long lowest, long highest);

// The whole number an argument holds, within [lowest, highest]. UsageError
// otherwise: `what "text" is not a whole number; rule`, or `... is out of
// range; rule`.
long wholeNumberArgument(const std::string& what, const std::string& text, long lowest, long highest,
                         const std::string& rule);

}  // namespace bestiary::cli
