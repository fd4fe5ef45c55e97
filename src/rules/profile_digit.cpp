#include "rules/profile_digit.h"

namespace bestiary {

std::string profileDigit(float value) {
  if (value < 1) return "0";
  // 1 to 19 compare for equality: digits, then letters without I and O.
  static constexpr char kExact[] = "123456789ABCDEFGHJK";
  for (int v = 1; v <= 19; ++v) {
    if (value == static_cast<float>(v)) return std::string(1, kExact[v - 1]);
  }
  // From 20 on, half-open bands, each letter's lower bound.
  struct Band {
    float from;
    char letter;
  };
  static constexpr Band kBands[] = {{60, 'Z'}, {55, 'Y'}, {51, 'X'}, {47, 'W'}, {43, 'V'},
                                    {39, 'U'}, {36, 'T'}, {33, 'S'}, {30, 'R'}, {28, 'Q'},
                                    {26, 'P'}, {24, 'N'}, {22, 'M'}, {20, 'L'}};
  for (const Band& band : kBands) {
    if (value >= band.from) return std::string(1, band.letter);
  }
  // A fraction between 1 and 20 matches no row; no caller passes one.
  return "0";
}

}  // namespace bestiary
