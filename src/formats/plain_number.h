#pragma once

#include <string>
#include <string_view>

namespace bestiary {

// A sheet number as text for the document formats: the shortest decimal that
// reads back as the same float, with no exponent for sheet-sized numbers.
std::string plainNumber(float value);

// A shown weight with its unit: "451 g", "360.8 kg", "1.2 t".
std::string weightText(float value, std::string_view unit);

}  // namespace bestiary
