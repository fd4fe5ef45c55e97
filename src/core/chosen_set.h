#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rules/creature_record.h"
#include "sets/user_set.h"
#include "sheet/sheet.h"
#include "sources/random.h"

namespace bestiary {

// A set a front end works on: built-in 1-6, or a user set from 10 on.
struct ChosenSet {
  int number = 0;
  const UserSet* user = nullptr;
};

// The set loaded and rolled as the menu loads it after start-up.
std::unique_ptr<CreatureTable> loadedSet(const ChosenSet& set, RandomGenerator& random);

// "M" for the first built-in set and for a set of people, "A" otherwise.
std::string_view modeLetterOfSet(const ChosenSet& set);

// The set's title in code page 437, as the menu shows it.
std::string setTitleOf(const ChosenSet& set);

// Where a sheet of the set's entry comes from, after so many rerolls.
SheetOrigin setOrigin(const ChosenSet& set, int entry, int rerolls = 0);

int creatureCountOf(const CreatureTable& table);

// The numbers sets go by with so many user sets, for error lines: "1-6",
// "1-6 and 10", "1-6 and 10-12".
std::string setNumbersText(std::size_t userSetCount);

}  // namespace bestiary
