#pragma once

#include <string>

#include "rules/creature_record.h"

namespace bestiary::cli {

// The entry of a loaded set that the user's ENTRY names: its index number, or
// its name in any case, where a beginning shared by no other name is enough
// and a whole name always wins. UsageError for a number out of range and for
// an unknown or ambiguous name.
int findEntry(const CreatureTable& table, const std::string& entry, int set);

// ASCII letters in lower case, for comparing names the user types.
std::string lowerCase(std::string text);

// A name as the user sees it: UTF-8, without the trailing blanks it is stored with.
std::string shownName(const CreatureRecord& creature);

}  // namespace bestiary::cli
