#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/plain_number.h"

namespace bestiary {

// A sheet number as JSON text, appended: whole numbers as integers, others as
// the shortest decimal that reads back as the same float (360.8, not
// 360.799987...).
void appendJsonNumber(std::string& out, float value);

// Room for any number's JSON text.
inline constexpr std::size_t kJsonNumberRoom = 32;

// The same written at `to` (with room for kJsonNumberRoom bytes); returns
// the end.
char* writeJsonNumber(char* to, float value);

// The same for a whole number below 10^9, the sheets' usual kind; null, with
// nothing written, for any other value.
inline char* writeWholeJsonNumber(char* to, float value) {
  if (!(std::fabs(value) < 1e9f)) return nullptr;
  const auto whole = static_cast<std::int32_t>(value);
  return static_cast<float>(whole) == value ? writeWholeNumber(to, whole) : nullptr;
}

// writeJsonNumber() keeping each fraction it has written (by its bits, 64 of
// them): a run of sheets repeats few fractions, and a fraction's shortest
// digits cost a conversion there and back.
class KeptJsonNumbers {
 public:
  char* write(char* to, float value);

 private:
  struct Kept {
    std::uint32_t bits = 0;
    unsigned char length = 0;  // 0: none kept
    std::array<char, kJsonNumberRoom - 5> text;
  };
  std::array<Kept, 64> kept_{};
};

}  // namespace bestiary
