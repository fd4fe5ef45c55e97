#pragma once

#include <string>

#include "rules/creature_record.h"
#include "sources/random.h"

namespace bestiary {

// Value of one profile character: "0"-"9", "A"-"F" or "a"-"f"; anything else,
// and a missing character, is 0.
float profileCharacterValue(const std::string& character);

// A Traveller characteristic (0-15) on the GURPS attribute scale (3-18).
float attributeOfCharacteristic(float characteristic);

// Turns a typed profile (strength, dexterity, endurance, intelligence,
// education, social standing; only the first six characters count) into
// entry 0. Draws one fraction only for a weight that comes out below 130.
void convertCharacterProfile(std::string typed, CreatureRecord& entry0, RandomGenerator& random);

}  // namespace bestiary
