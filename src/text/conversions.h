#pragma once

#include <cstdint>

namespace bestiary {

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t roundToWhole(double value);

// Nearest 16-bit whole number, ties to even, held as a float; fault 6 outside
// -32768.5 <= value < 32767.5.
float toWhole16(float value);

// Largest whole number not above the value; keeps the sign of zero.
float floorValue(float value);
double floorValue(double value);

}  // namespace bestiary
