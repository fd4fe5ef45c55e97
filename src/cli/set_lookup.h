#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/invocation.h"
#include "play/chosen_set.h"
#include "rules/creature_record.h"
#include "sets/user_set.h"

namespace bestiary::cli {

// The user sets of the command line (--sets) and of the data directory;
// SetLoadError when any cannot be used.
std::vector<UserSet> userSetsOf(const Invocation& invocation);

// The set SET names: a built-in set's number, a user set's number, or a user
// set's title in any case, where a beginning shared by no other title is
// enough and a whole title always wins. UsageError otherwise.
ChosenSet chooseSet(const std::string& text, const std::vector<UserSet>& userSets);

}  // namespace bestiary::cli
