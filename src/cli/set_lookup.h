#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/invocation.h"
#include "console/random.h"
#include "rules/creature_record.h"
#include "sets/user_set.h"

namespace bestiary::cli {

// A set a command works on: built-in 1-6, or a user set from 10 on.
struct ChosenSet {
  int number = 0;
  const UserSet* user = nullptr;
};

// The user sets of the command line (--sets) and of the data directory;
// SetLoadError when any cannot be used.
std::vector<UserSet> userSetsOf(const Invocation& invocation);

// The set SET names: a built-in set's number, a user set's number, or a user
// set's title in any case, where a beginning shared by no other title is
// enough and a whole title always wins. UsageError otherwise.
ChosenSet chooseSet(const std::string& text, const std::vector<UserSet>& userSets);

// The set loaded and rolled as the menu loads it after start-up.
std::unique_ptr<CreatureTable> loadedSet(const ChosenSet& set, RandomGenerator& random);

// "M" for the first built-in set and for a set of people, "A" otherwise.
std::string_view modeLetterOfSet(const ChosenSet& set);

}  // namespace bestiary::cli
