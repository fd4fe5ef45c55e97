#pragma once

#include <array>
#include <cstddef>

namespace bestiary {

// "00" to "99", two characters each: numbers are written two digits at a
// time, most of a sheet's having one or two.
inline constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace bestiary
