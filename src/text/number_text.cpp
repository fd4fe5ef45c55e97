#include "text/number_text.h"

#include <algorithm>

#include "text/decimal_expansion.h"

namespace bestiary {

namespace {

constexpr int kSignificantDigits = 7;

// The exact digits rounded to seven significant digits, ties to even.
// Returns exactly seven digits; exponent is the power of ten of the first one.
std::string roundToSevenDigits(const DecimalExpansion& exact, int& exponent) {
  exponent = exact.pointPosition - 1;
  std::string kept = exact.digits.substr(0, kSignificantDigits);
  kept.append(kSignificantDigits - kept.size(), '0');
  if (exact.digits.size() <= kSignificantDigits) return kept;

  const char next = exact.digits[kSignificantDigits];
  // Digits carry no trailing zeros, so anything after the 8th digit makes it more than a tie.
  const bool exactTie = next == '5' && exact.digits.size() == kSignificantDigits + 1;
  const bool lastIsOdd = (kept.back() - '0') % 2 == 1;
  if (next < '5' || (exactTie && !lastIsOdd)) return kept;

  int position = kSignificantDigits - 1;
  while (position >= 0 && kept[position] == '9') kept[position--] = '0';
  if (position >= 0) {
    ++kept[position];
  } else {
    kept = "1" + kept.substr(0, kSignificantDigits - 1);
    ++exponent;
  }
  return kept;
}

std::string fixedForm(const std::string& digits, int exponent) {
  const int decimals = std::max(0, static_cast<int>(digits.size()) - exponent - 1);
  std::string text;
  if (exponent >= 0) {
    std::string integer = digits.substr(0, std::min<std::size_t>(digits.size(), exponent + 1));
    integer.append(exponent + 1 - integer.size(), '0');
    text = integer;
    if (decimals > 0) text += "." + digits.substr(exponent + 1);
  } else {
    // The "0" before the point of a value below 1 is not shown.
    text = "." + std::string(-exponent - 1, '0') + digits;
  }
  return text;
}

std::string exponentForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "E-" : "E+";
  std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
  if (power.size() < 2) power.insert(0, "0");
  return text + power;
}

}  // namespace

std::string numberToText(float value) {
  const DecimalExpansion exact = exactDecimal(static_cast<double>(value));
  if (exact.digits == "0") return " 0";

  int exponent = 0;
  std::string digits = roundToSevenDigits(exact, exponent);
  digits.erase(digits.find_last_not_of('0') + 1);
  const int significant = static_cast<int>(digits.size());

  const std::string sign = exact.negative ? "-" : " ";
  if (exponent <= 6 && exponent - significant >= -8) return sign + fixedForm(digits, exponent);
  return sign + exponentForm(digits, exponent);
}

}  // namespace bestiary
