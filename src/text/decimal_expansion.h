#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bestiary {

// The exact decimal expansion of a finite binary floating-point value.
// digits: the significant digits without leading or trailing zeros ("0" for zero);
// pointPosition: how many of them stand before the decimal point (may be <= 0 or
// larger than the digit count); negative: the sign bit.
// Example: 2.675f -> digits "26749999523162841796875", pointPosition 1.
// Fault 6 for infinity or NaN.
struct DecimalExpansion {
  std::string digits;
  int pointPosition = 1;
  bool negative = false;
};

DecimalExpansion exactDecimal(double value);

// The magnitude of a finite value rounded half up to a number of decimals,
// split at the point: integerDigits without leading zeros (empty below 1),
// decimalDigits exactly `decimals` long.
struct RoundedDecimal {
  std::string integerDigits;
  std::string decimalDigits;
};

RoundedDecimal roundedDecimal(double value, int decimals);

// The magnitude rounded half up to a whole number, the usual case, when it
// fits 64 bits: the same result as roundedDecimal() with no decimals.
std::optional<std::uint64_t> roundedWhole(double value);

// The same rounding done on the exact decimal expansion, without the short
// cut roundedDecimal() takes in whole-number arithmetic; for checking it.
RoundedDecimal roundedDecimalOfExpansion(const DecimalExpansion& exact, int decimals);

// The same expansion always through long multiplication, without the short
// cut exactDecimal() takes when the digits fit 128 bits; for checking that
// short cut.
DecimalExpansion exactDecimalByLongMultiplication(double value);

}  // namespace bestiary
