#pragma once

#include <string_view>

namespace bestiary {

// Whether a text is a number as set files write one: an optional sign, digits
// with an optional decimal point (at least one digit in all: 12, -3, +4, 06,
// 1.5, .9954), then optionally E or e, an optional sign and at least one
// digit (4.6E-3). "-", ".", "e", "E5", "1e" and "2D6" are not numbers.
bool isNumberText(std::string_view text);

}  // namespace bestiary
