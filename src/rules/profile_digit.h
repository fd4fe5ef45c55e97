#pragma once

#include <string>

namespace bestiary {

// Attribute value to one profile character: "0"-"9", then letters without I and O.
std::string profileDigit(float value);

}  // namespace bestiary
