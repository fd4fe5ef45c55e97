#pragma once

#include <string>

namespace bestiary {

// Attribute value to a small signed modifier (-3 below 1 ... +1 for 9-11, +2 for 12-14, ...).
float attributeModifier(float value);

// Melee level of a raw dexterity: 1 above 10, 2 above 11, 3 above 12,
// 4 above 13, then 5 above 15 and 6 above 17.
float meleeLevelFor(float dexterityRaw);

// Attribute value to one profile character: "0"-"9", then letters without I and O.
std::string profileDigit(float value);

}  // namespace bestiary
