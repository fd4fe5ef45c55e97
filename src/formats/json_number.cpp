#include "formats/json_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bestiary {

namespace {

// The JSON files have always carried, for a fraction, the digits that the
// Grisu2 algorithm (Loitsch, "Printing floating-point numbers quickly and
// accurately", 2010) gives for the float's shortest decimal read as a double.
// Grisu2 is not always shortest (1.0000637 comes out as 1.0000637000000001,
// for about one float in 700), so the same steps are taken here, exactly, to
// keep every file's bytes.

// A number f * 2^e with a 64-bit significand.
struct DiyFp {
  std::uint64_t f = 0;
  int e = 0;
};

DiyFp minus(DiyFp x, DiyFp y) { return {x.f - y.f, x.e}; }

// The upper 64 bits of the 128-bit product, rounded half up.
DiyFp times(DiyFp x, DiyFp y) {
  const std::uint64_t xLow = x.f & 0xFFFFFFFFu, xHigh = x.f >> 32;
  const std::uint64_t yLow = y.f & 0xFFFFFFFFu, yHigh = y.f >> 32;
  const std::uint64_t lowLow = xLow * yLow, lowHigh = xLow * yHigh;
  const std::uint64_t highLow = xHigh * yLow, highHigh = xHigh * yHigh;
  std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
  middle += std::uint64_t{1} << 31;
  return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), x.e + y.e + 64};
}

DiyFp normalized(DiyFp x) {
  while ((x.f >> 63) == 0) {
    x.f <<= 1;
    --x.e;
  }
  return x;
}

// The double and the midpoints to its neighbours, the upper one normalised
// and the lower one at the same exponent.
struct Boundaries {
  DiyFp value;
  DiyFp lower;
  DiyFp upper;
};

Boundaries boundariesOf(double value) {
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
  constexpr int kBias = 1023 + 52;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biasedExponent = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  const DiyFp v = biasedExponent == 0 ? DiyFp{fraction, 1 - kBias}
                                      : DiyFp{fraction + kHiddenBit, biasedExponent - kBias};
  const bool lowerIsCloser = fraction == 0 && biasedExponent > 1;
  const DiyFp upper = normalized({2 * v.f + 1, v.e - 1});
  DiyFp lower = lowerIsCloser ? DiyFp{4 * v.f - 1, v.e - 2} : DiyFp{2 * v.f - 1, v.e - 1};
  lower = {lower.f << (lower.e - upper.e), upper.e};
  return {normalized(v), lower, upper};
}

// 10^k as f * 2^e, f rounded to 64 bits, for k from -300 to 340 by 8.
struct CachedPower {
  std::uint64_t f;
  int e;
  int k;
};

constexpr CachedPower kCachedPowers[] = {
    {0xAB70FE17C79AC6CA, -1060, -300},
    {0xFF77B1FCBEBCDC4F, -1034, -292},
    {0xBE5691EF416BD60C, -1007, -284},
    {0x8DD01FAD907FFC3C, -980, -276},
    {0xD3515C2831559A83, -954, -268},
    {0x9D71AC8FADA6C9B5, -927, -260},
    {0xEA9C227723EE8BCB, -901, -252},
    {0xAECC49914078536D, -874, -244},
    {0x823C12795DB6CE57, -847, -236},
    {0xC21094364DFB5637, -821, -228},
    {0x9096EA6F3848984F, -794, -220},
    {0xD77485CB25823AC7, -768, -212},
    {0xA086CFCD97BF97F4, -741, -204},
    {0xEF340A98172AACE5, -715, -196},
    {0xB23867FB2A35B28E, -688, -188},
    {0x84C8D4DFD2C63F3B, -661, -180},
    {0xC5DD44271AD3CDBA, -635, -172},
    {0x936B9FCEBB25C996, -608, -164},
    {0xDBAC6C247D62A584, -582, -156},
    {0xA3AB66580D5FDAF6, -555, -148},
    {0xF3E2F893DEC3F126, -529, -140},
    {0xB5B5ADA8AAFF80B8, -502, -132},
    {0x87625F056C7C4A8B, -475, -124},
    {0xC9BCFF6034C13053, -449, -116},
    {0x964E858C91BA2655, -422, -108},
    {0xDFF9772470297EBD, -396, -100},
    {0xA6DFBD9FB8E5B88F, -369, -92},
    {0xF8A95FCF88747D94, -343, -84},
    {0xB94470938FA89BCF, -316, -76},
    {0x8A08F0F8BF0F156B, -289, -68},
    {0xCDB02555653131B6, -263, -60},
    {0x993FE2C6D07B7FAC, -236, -52},
    {0xE45C10C42A2B3B06, -210, -44},
    {0xAA242499697392D3, -183, -36},
    {0xFD87B5F28300CA0E, -157, -28},
    {0xBCE5086492111AEB, -130, -20},
    {0x8CBCCC096F5088CC, -103, -12},
    {0xD1B71758E219652C, -77, -4},
    {0x9C40000000000000, -50, 4},
    {0xE8D4A51000000000, -24, 12},
    {0xAD78EBC5AC620000, 3, 20},
    {0x813F3978F8940984, 30, 28},
    {0xC097CE7BC90715B3, 56, 36},
    {0x8F7E32CE7BEA5C70, 83, 44},
    {0xD5D238A4ABE98068, 109, 52},
    {0x9F4F2726179A2245, 136, 60},
    {0xED63A231D4C4FB27, 162, 68},
    {0xB0DE65388CC8ADA8, 189, 76},
    {0x83C7088E1AAB65DB, 216, 84},
    {0xC45D1DF942711D9A, 242, 92},
    {0x924D692CA61BE758, 269, 100},
    {0xDA01EE641A708DEA, 295, 108},
    {0xA26DA3999AEF774A, 322, 116},
    {0xF209787BB47D6B85, 348, 124},
    {0xB454E4A179DD1877, 375, 132},
    {0x865B86925B9BC5C2, 402, 140},
    {0xC83553C5C8965D3D, 428, 148},
    {0x952AB45CFA97A0B3, 455, 156},
    {0xDE469FBD99A05FE3, 481, 164},
    {0xA59BC234DB398C25, 508, 172},
    {0xF6C69A72A3989F5C, 534, 180},
    {0xB7DCBF5354E9BECE, 561, 188},
    {0x88FCF317F22241E2, 588, 196},
    {0xCC20CE9BD35C78A5, 614, 204},
    {0x98165AF37B2153DF, 641, 212},
    {0xE2A0B5DC971F303A, 667, 220},
    {0xA8D9D1535CE3B396, 694, 228},
    {0xFB9B7CD9A4A7443C, 720, 236},
    {0xBB764C4CA7A44410, 747, 244},
    {0x8BAB8EEFB6409C1A, 774, 252},
    {0xD01FEF10A657842C, 800, 260},
    {0x9B10A4E5E9913129, 827, 268},
    {0xE7109BFBA19C0C9D, 853, 276},
    {0xAC2820D9623BF429, 880, 284},
    {0x80444B5E7AA7CF85, 907, 292},
    {0xBF21E44003ACDD2D, 933, 300},
    {0x8E679C2F5E44FF8F, 960, 308},
    {0xD433179D9C8CB841, 986, 316},
    {0x9E19DB92B4E31BA9, 1013, 324},
    {0xEB96BF6EBADF77D9, 1039, 332},
    {0xAF87023B9BF0EE6B, 1066, 340},
};

// The cached power that brings a number of binary exponent e into
// [2^-60, 2^-32) times 2^64.
CachedPower cachedPowerFor(int e) {
  constexpr int kAlpha = -60;
  const int f = kAlpha - e - 1;
  const int k = (f * 78913) / (1 << 18) + static_cast<int>(f > 0);
  return kCachedPowers[(300 + k + 7) / 8];
}

int largestPowerOfTen(std::uint32_t n, std::uint32_t& power) {
  int digits = 1;
  power = 1;
  while (digits < 10 && n / power >= 10) {
    power *= 10;
    ++digits;
  }
  return digits;
}

// Moves the last digit toward the value while the result stays inside the
// boundaries and comes closer.
void roundTowardValue(char* digits, int count, std::uint64_t distance, std::uint64_t delta, std::uint64_t rest,
                      std::uint64_t unit) {
  while (rest < distance && delta - rest >= unit &&
         (rest + unit < distance || distance - rest > rest + unit - distance)) {
    --digits[count - 1];
    rest += unit;
  }
}

// The digits (at most 17) and the power of ten of the last one.
struct Digits {
  char digits[32];
  int count = 0;
  int exponent = 0;
};

Digits grisu2(double value) {
  const Boundaries boundaries = boundariesOf(value);
  const CachedPower cached = cachedPowerFor(boundaries.upper.e);
  const DiyFp power{cached.f, cached.e};
  const DiyFp w = times(boundaries.value, power);
  const DiyFp lowerScaled = times(boundaries.lower, power);
  const DiyFp upperScaled = times(boundaries.upper, power);
  const DiyFp low{lowerScaled.f + 1, lowerScaled.e};
  const DiyFp high{upperScaled.f - 1, upperScaled.e};

  Digits out;
  out.exponent = -cached.k;
  std::uint64_t delta = minus(high, low).f;
  std::uint64_t distance = minus(high, w).f;
  const DiyFp one{std::uint64_t{1} << -high.e, high.e};
  auto whole = static_cast<std::uint32_t>(high.f >> -one.e);
  std::uint64_t fraction = high.f & (one.f - 1);

  std::uint32_t power10 = 0;
  for (int n = largestPowerOfTen(whole, power10); n > 0;) {
    out.digits[out.count++] = static_cast<char>('0' + whole / power10);
    whole %= power10;
    --n;
    const std::uint64_t rest = (std::uint64_t{whole} << -one.e) + fraction;
    if (rest <= delta) {
      out.exponent += n;
      roundTowardValue(out.digits, out.count, distance, delta, rest, std::uint64_t{power10} << -one.e);
      return out;
    }
    power10 /= 10;
  }
  for (;;) {
    fraction *= 10;
    out.digits[out.count++] = static_cast<char>('0' + (fraction >> -one.e));
    fraction &= one.f - 1;
    --out.exponent;
    delta *= 10;
    distance *= 10;
    if (fraction <= delta) break;
  }
  roundTowardValue(out.digits, out.count, distance, delta, fraction, one.f);
  return out;
}

char* writeExponent(char* to, int exponent) {
  *to++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) *to++ = '0';  // two digits at least, as %g writes them
  return std::to_chars(to, to + 4, magnitude).ptr;
}

char* writeDigits(char* to, std::string_view digits) { return std::copy(digits.begin(), digits.end(), to); }

}  // namespace

// Laid out as the files have always had it: the decimal point for a first
// digit from 10^-4 to 10^14 (0.0001, 360.8), "x.0" for a whole number written
// with the point, an exponent of at least two digits otherwise (1e-05, 1e+15).
char* writeJsonNumber(char* to, float value) {
  if (char* whole = writeWholeJsonNumber(to, value)) return whole;
  if (!std::isfinite(value)) return writeDigits(to, "null");
  if (std::floor(value) == value && std::fabs(value) < 1e15f) {
    return std::to_chars(to, to + kJsonNumberRoom, static_cast<std::int64_t>(value)).ptr;
  }
  if (std::signbit(value)) *to++ = '-';
  char buffer[32];
  double shortest = 0;
  std::from_chars(buffer, std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value)).ptr, shortest);
  const Digits grisu = grisu2(shortest);
  const std::string_view digits(grisu.digits, static_cast<std::size_t>(grisu.count));
  const int count = grisu.count;
  const int point = count + grisu.exponent;  // digits before the decimal point
  constexpr int kLargestPoint = 15;
  constexpr int kSmallestPoint = -3;
  if (count <= point && point <= kLargestPoint) {
    to = writeDigits(to, digits);
    to = std::fill_n(to, point - count, '0');
    return writeDigits(to, ".0");
  }
  if (0 < point && point <= kLargestPoint) {
    to = writeDigits(to, digits.substr(0, static_cast<std::size_t>(point)));
    *to++ = '.';
    return writeDigits(to, digits.substr(static_cast<std::size_t>(point)));
  }
  if (kSmallestPoint <= point && point <= 0) {
    to = writeDigits(to, "0.");
    to = std::fill_n(to, -point, '0');
    return writeDigits(to, digits);
  }
  *to++ = digits.front();
  if (count > 1) {
    *to++ = '.';
    to = writeDigits(to, digits.substr(1));
  }
  *to++ = 'e';
  return writeExponent(to, point - 1);
}

char* KeptJsonNumbers::write(char* to, float value) {
  if (char* whole = writeWholeJsonNumber(to, value)) return whole;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  Kept& kept = kept_[(bits ^ (bits >> 11) ^ (bits >> 22)) % kept_.size()];
  if (kept.length > 0 && kept.bits == bits) {
    std::memcpy(to, kept.text.data(), kept.text.size());
    return to + kept.length;
  }
  char* const end = writeJsonNumber(to, value);
  const auto length = static_cast<std::size_t>(end - to);
  if (length <= kept.text.size()) {
    kept.bits = bits;
    kept.length = static_cast<unsigned char>(length);
    std::memcpy(kept.text.data(), to, length);
  }
  return end;
}

void appendJsonNumber(std::string& out, float value) {
  char text[kJsonNumberRoom];
  out.append(text, writeJsonNumber(text, value));
}

}  // namespace bestiary
