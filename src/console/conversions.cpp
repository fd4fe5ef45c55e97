#include "console/conversions.h"

#include <cmath>

#include "console/fault.h"

namespace bestiary {

std::int64_t roundToWhole(double value) {
  double whole = std::floor(value);
  const double fraction = value - whole;  // exact: whole and value share the binade
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // NaN fails both comparisons; infinite and huge values do not fit 64 bits.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(whole >= -kLimit && whole < kLimit)) throw Fault(fault::kOverflow);
  return static_cast<std::int64_t>(whole);
}

float toWhole16(float value) {
  if (!(value >= -32768.5f && value < 32767.5f)) throw Fault(fault::kOverflow);
  return static_cast<float>(roundToWhole(value));
}

// std::floor is exact, leaves values of 2^23 (float) or 2^52 (double) and more
// unchanged, and keeps the sign of zero.
float floorValue(float value) { return std::floor(value); }

double floorValue(double value) { return std::floor(value); }

}  // namespace bestiary
