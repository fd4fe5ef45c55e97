#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/invocation.h"
#include "core/chosen_set.h"
#include "rules/creature_record.h"
#include "sets/user_set.h"

namespace bestiary::cli {

// The user sets of the command line (--sets) and of the data directory;
// SetLoadError when any cannot be used.
std::vector<UserSet> userSetsOf(const Invocation& invocation, std::ostream& warnings);

// The set SET names: a built-in set's number, a user set's number, or a name.
// A user set's whole title, or a beginning no other user set's title shares,
// is looked up first, as it always was; then the titles of every set, built-in
// or user, as titlesFitting reads them. UsageError for an unknown name (with
// the nearest titles suggested) and an ambiguous one (with its candidates).
ChosenSet chooseSet(const std::string& text, const std::vector<UserSet>& userSets);

// A built-in set, 1-6, by number or name as chooseSet takes it.
int chooseBuiltInSet(const std::string& text);

// The names a shell offers for SET: the words that name one built-in set.
std::vector<std::string> builtInSetNames();

}  // namespace bestiary::cli
