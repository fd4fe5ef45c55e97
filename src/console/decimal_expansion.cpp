#include "console/decimal_expansion.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "console/fault.h"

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

}  // namespace

DecimalExpansion exactDecimal(double value) {
  // Infinity and NaN have no digits; they only arise from an overflowing computation.
  if (!std::isfinite(value)) throw Fault(fault::kOverflow);

  const bool negative = std::signbit(value);
  if (value == 0) return DecimalExpansion{std::string(1, '0'), 1, negative};

  // value = mantissa * 2^exponent with a whole, odd mantissa.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++exponent;
  }

  BigDecimal number(mantissa);
  int decimalExponent = 0;
  if (exponent >= 0) {
    number.multiplyByPower(2, 1u << 29, exponent, 29);
  } else {
    // m * 2^-k = m * 5^k * 10^-k
    number.multiplyByPower(5, 244'140'625, -exponent, 12);
    decimalExponent = exponent;
  }

  std::string digits = number.digits();
  const int pointPosition = static_cast<int>(digits.size()) + decimalExponent;
  digits.erase(digits.find_last_not_of('0') + 1);
  return DecimalExpansion{std::move(digits), pointPosition, negative};
}

}  // namespace bestiary
