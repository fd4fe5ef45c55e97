#pragma once

#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet.h"

namespace bestiary {

// The whole sheet of a creature: every value any face shows, worked out once.
// The mode letter is "M" for the first set, "A" otherwise. The attack label
// carried from the sheet before is kept where the creature names no attack
// of its own; the sheet's attackLabel is the one the next sheet inherits.
// Faults as the sheet's arithmetic raises them (6 for a number out of range).
Sheet buildSheet(const CreatureRecord& creature, std::string_view modeLetter, std::string_view carriedLabel);

}  // namespace bestiary
