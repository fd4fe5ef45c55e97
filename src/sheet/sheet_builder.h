#pragma once

#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet.h"

namespace bestiary {

// The whole sheet of a creature: every value any face shows, worked out once.
// The mode letter is "M" for the first set, "A" otherwise. The sheet depends
// on the creature alone.
// Faults as the sheet's arithmetic raises them (6 for a number out of range).
Sheet buildSheet(const CreatureRecord& creature, std::string_view modeLetter);

// Whether SPACE can roll the creature again: its strength has a range.
bool isRerollable(const CreatureRecord& creature);

}  // namespace bestiary
