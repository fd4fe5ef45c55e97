#include "text/decimal_expansion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/fault.h"

namespace bestiary {

namespace {

// An unsigned whole number in base 10^9 limbs, lowest limb first; just enough
// arithmetic to multiply a mantissa by a power of two or of five.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // factor must stay below 2^32 so that limb * factor + carry fits 64 bits.
  void multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  void multiplyByPower(std::uint32_t base, std::uint32_t chunkPower, int exponent,
                       int chunkExponent) {
    for (; exponent >= chunkExponent; exponent -= chunkExponent) multiplyBy(chunkPower);
    for (; exponent > 0; --exponent) multiplyBy(base);
  }

  std::string digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs_;
};

using Whole128 = unsigned __int128;

// 5^k for every k whose power fits 128 bits.
constexpr int kLargestPowerOfFive = 55;
constexpr auto kPowersOfFive = [] {
  std::array<Whole128, kLargestPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (int k = 1; k <= kLargestPowerOfFive; ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

// The decimal digits of a whole number, without leading zeros.
std::string digitsOf(Whole128 number) {
  constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000ULL;  // 10^19
  char buffer[40];
  char* end = buffer + sizeof buffer;
  char* first = end;
  while (number > UINT64_MAX) {
    const Whole128 quotient = number / kChunk;
    auto chunk = static_cast<std::uint64_t>(number - quotient * kChunk);
    for (int i = 0; i < 19; ++i, chunk /= 10) *--first = static_cast<char>('0' + chunk % 10);
    number = quotient;
  }
  auto rest = static_cast<std::uint64_t>(number);
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  return std::string(first, end);
}

// value = mantissa * 2^exponent with a whole, odd mantissa.
struct BinaryForm {
  std::uint64_t mantissa;
  int exponent;
};

// Read from the bits of a finite, non-zero magnitude.
BinaryForm binaryFormOf(double magnitude) {
  constexpr int kFractionBits = 52;
  constexpr int kExponentBias = 1075;  // 1023, and the 52 fraction bits as a whole number
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biasedExponent = static_cast<int>(bits >> kFractionBits);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  // A subnormal has no hidden leading bit and the smallest exponent.
  if (biasedExponent != 0) mantissa |= std::uint64_t{1} << kFractionBits;
  const int exponent = std::max(biasedExponent, 1) - kExponentBias;
  const int zeros = std::countr_zero(mantissa);
  return BinaryForm{mantissa >> zeros, exponent + zeros};
}

DecimalExpansion expansionOf(std::string digits, int decimalExponent, bool negative) {
  const int pointPosition = static_cast<int>(digits.size()) + decimalExponent;
  digits.erase(digits.find_last_not_of('0') + 1);
  return DecimalExpansion{std::move(digits), pointPosition, negative};
}

// The digits when mantissa * 2^exponent (or mantissa * 5^-exponent) fits 128
// bits, which holds for every float of ordinary size.
std::optional<DecimalExpansion> shortExpansion(BinaryForm form, bool negative) {
  const int bits = std::bit_width(form.mantissa);
  if (form.exponent >= 0) {
    if (bits + form.exponent > 128) return std::nullopt;
    return expansionOf(digitsOf(Whole128{form.mantissa} << form.exponent), 0, negative);
  }
  const int k = -form.exponent;
  if (k > kLargestPowerOfFive || form.mantissa > ~Whole128{0} / kPowersOfFive[k]) return std::nullopt;
  return expansionOf(digitsOf(form.mantissa * kPowersOfFive[k]), form.exponent, negative);
}

DecimalExpansion longExpansion(BinaryForm form, bool negative) {
  BigDecimal number(form.mantissa);
  if (form.exponent >= 0) {
    number.multiplyByPower(2, 1u << 29, form.exponent, 29);
    return expansionOf(number.digits(), 0, negative);
  }
  // m * 2^-k = m * 5^k * 10^-k
  number.multiplyByPower(5, 244'140'625, -form.exponent, 12);
  return expansionOf(number.digits(), form.exponent, negative);
}

}  // namespace

DecimalExpansion exactDecimal(double value) {
  // Infinity and NaN have no digits; they only arise from an overflowing computation.
  if (!std::isfinite(value)) throw Fault(fault::kOverflow);
  const bool negative = std::signbit(value);
  if (value == 0) return DecimalExpansion{std::string(1, '0'), 1, negative};
  const BinaryForm form = binaryFormOf(std::fabs(value));
  if (auto expansion = shortExpansion(form, negative)) return std::move(*expansion);
  return longExpansion(form, negative);
}

RoundedDecimal roundedDecimalOfExpansion(const DecimalExpansion& exact, int decimals) {
  const int kept = exact.pointPosition + decimals;  // digits of D down to the last decimal
  std::string digits;
  char firstDropped = '0';
  if (kept >= 0) {
    digits = exact.digits.substr(0, std::min<std::size_t>(exact.digits.size(), kept));
    digits.append(kept - digits.size(), '0');
    if (static_cast<std::size_t>(kept) < exact.digits.size()) firstDropped = exact.digits[kept];
  }
  if (firstDropped >= '5') {
    int position = static_cast<int>(digits.size()) - 1;
    while (position >= 0 && digits[position] == '9') digits[position--] = '0';
    if (position >= 0) {
      ++digits[position];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  if (digits.size() < static_cast<std::size_t>(decimals)) {
    digits.insert(0, decimals - digits.size(), '0');
  }

  RoundedDecimal rounded;
  rounded.decimalDigits = digits.substr(digits.size() - decimals);
  rounded.integerDigits = digits.substr(0, digits.size() - decimals);
  rounded.integerDigits.erase(0, rounded.integerDigits.find_first_not_of('0'));
  return rounded;
}

namespace {

// Up to 10^19 decimals, |value| * 10^decimals rounded half up in 128-bit
// whole numbers, which is exact as long as the product fits.
std::optional<RoundedDecimal> shortRounding(double value, int decimals) {
  constexpr int kMostDecimals = 19;
  if (decimals < 0 || decimals > kMostDecimals) return std::nullopt;
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;

  Whole128 scaled = 0;
  if (value != 0) {
    const BinaryForm form = binaryFormOf(std::fabs(value));
    if (form.exponent >= 0) {
      if (std::bit_width(form.mantissa) + form.exponent > 64) return std::nullopt;
      scaled = Whole128{form.mantissa << form.exponent} * scale;
    } else {
      // mantissa < 2^53 and scale < 2^64, so the product and the half added stay below 2^128.
      const int shift = -form.exponent;
      if (shift > 120) return std::nullopt;
      const Whole128 product = Whole128{form.mantissa} * scale;
      scaled = (product + (Whole128{1} << (shift - 1))) >> shift;
    }
  }
  RoundedDecimal rounded;
  // Sheet values are mostly whole and fit 64 bits, where division is far cheaper.
  Whole128 whole = scaled;
  Whole128 fractionPart = 0;
  if (decimals > 0 && scaled <= UINT64_MAX) {
    whole = static_cast<std::uint64_t>(scaled) / scale;
    fractionPart = static_cast<std::uint64_t>(scaled) % scale;
  } else if (decimals > 0) {
    whole = scaled / scale;
    fractionPart = scaled % scale;
  }
  if (whole != 0) rounded.integerDigits = digitsOf(whole);
  const std::string fraction = digitsOf(fractionPart);
  if (decimals > 0) {
    rounded.decimalDigits.assign(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    rounded.decimalDigits += fraction;
  }
  return rounded;
}

}  // namespace

std::optional<std::uint64_t> roundedWhole(double value) {
  constexpr double kFirstBeyond64Bits = 0x1p64;
  const double magnitude = std::fabs(value);
  if (!(magnitude < kFirstBeyond64Bits)) return std::nullopt;
  // Truncation is the floor of a magnitude, and the fraction left is exact,
  // so it decides exactly; every double from 2^53 on is whole, so the half
  // step never overflows.
  const auto whole = static_cast<std::uint64_t>(magnitude);
  return whole + (magnitude - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

RoundedDecimal roundedDecimal(double value, int decimals) {
  if (decimals == 0) {
    if (const auto whole = roundedWhole(value)) {
      RoundedDecimal rounded;
      if (*whole != 0) rounded.integerDigits = std::to_string(*whole);
      return rounded;
    }
  }
  if (auto rounded = shortRounding(value, decimals)) return std::move(*rounded);
  return roundedDecimalOfExpansion(exactDecimal(value), decimals);
}

DecimalExpansion exactDecimalByLongMultiplication(double value) {
  if (!std::isfinite(value)) throw Fault(fault::kOverflow);
  const bool negative = std::signbit(value);
  if (value == 0) return DecimalExpansion{std::string(1, '0'), 1, negative};
  return longExpansion(binaryFormOf(std::fabs(value)), negative);
}

}  // namespace bestiary
