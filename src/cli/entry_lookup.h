#pragma once

#include <string>

#include "rules/creature_record.h"

namespace bestiary::cli {

// The entry of a loaded set that the user's ENTRY names: its index number, or
// its name in any case, where a beginning shared by no other name is enough
// and a whole name always wins; failing those, a word of one name, whole or
// begun, as titlesFitting reads it. UsageError for a number out of range, an
// ambiguous name, and an unknown one (with the nearest names suggested).
int findEntry(const CreatureTable& table, const std::string& entry, int set);

// A name as the user sees it: UTF-8, without the trailing blanks it is stored with.
std::string shownName(const CreatureRecord& creature);

}  // namespace bestiary::cli
