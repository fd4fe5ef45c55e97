#include "text/conversions.h"

#include <cmath>

#include "text/fault.h"

namespace bestiary {

std::int64_t roundToWhole(double value) {
  double whole = floorValue(value);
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

namespace {

// std::floor without its library call, which sheets make by the hundred.
// Below the first power of two whose neighbours are all whole numbers,
// truncation gives a whole number exactly, one too high for a negative value
// with a fraction; from that power on every value is whole already. Zero,
// infinity and NaN come back as they are, so the sign of zero is kept.
template <typename Real, typename Whole>
Real wholeNotAbove(Real value, Real firstAllWhole) {
  if (!(std::fabs(value) < firstAllWhole) || value == 0) return value;
  const auto truncated = static_cast<Real>(static_cast<Whole>(value));
  return truncated > value ? truncated - 1 : truncated;
}

}  // namespace

float floorValue(float value) { return wholeNotAbove<float, std::int32_t>(value, 0x1p23f); }

double floorValue(double value) { return wholeNotAbove<double, std::int64_t>(value, 0x1p52); }

}  // namespace bestiary
