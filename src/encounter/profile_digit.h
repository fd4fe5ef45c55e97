#pragma once

#include <string>

namespace bestiary {

// Attribute value to a small signed modifier (-3 below 1 ... +1 for 9-11, +2 for 12-14, ...).
float attributeModifier(float value);

// Attribute value to one profile character: "0"-"9", then letters without I and O.
std::string profileDigit(float value);

}  // namespace bestiary
