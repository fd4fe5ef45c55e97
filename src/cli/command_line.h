#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/invocation.h"

namespace bestiary::cli {

// Parses the arguments after the program name, left to right: options
// before the command (--seed, --version) and after it (the command's own,
// as --name value, --name=value or -oFILE), -h or --help anywhere among the
// options (an option's value is only its value: "-o -h" names a file), and
// "--", after which every word is a positional argument. Throws UsageError at
// the first unknown command or option, missing, empty or extra argument,
// option given twice (--seed too, before and after the command) and seed or
// port out of range; no arguments, or only --seed, is the interactive program.
Invocation parseCommandLine(const std::vector<std::string>& arguments);

// What an option's value is called in the error lines (FILE, N, ...), or
// nothing for an option that takes no value; for completing it in a shell.
std::optional<std::string> optionValueName(const std::string& option);

// A whole number within [lowest, highest], or nothing.
std::optional<long> wholeNumberIn(const std::string& text, long lowest, long highest);

// The whole number an argument holds, within [lowest, highest]. UsageError
// otherwise: `what "text" is not a whole number; rule`, or `... is out of
// range; rule`.
long wholeNumberArgument(const std::string& what, const std::string& text, long lowest, long highest,
                         const std::string& rule);

}  // namespace bestiary::cli
