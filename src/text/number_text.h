#pragma once

#include <string>

namespace bestiary {

// The text form of a number shown without a template: up to seven significant
// digits, a leading blank for a value that is not negative, exponent form for
// very large or small values (5 -> " 5", -0.25 -> "-.25", 12345678 -> " 1.234568E+07").
std::string numberToText(float value);

}  // namespace bestiary
