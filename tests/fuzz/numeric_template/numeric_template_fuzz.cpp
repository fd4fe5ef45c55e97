// Any numeric template and values (the template up to the input's first NUL,
// then each four bytes a float): every field's text is checked against one
// worked out on the exact path, the long-multiplication expansion of the
// value rounded digit by digit, laid out here on its own; that expansion in
// turn against the C library's correctly rounded printf wherever no exact
// tie is at stake. The template's three ways of filling (value by value,
// prepared, field texts put in place) give the same bytes, and the text
// form of every value has the C library's seven significant digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "test_fuzz_check.h"
#include "text/decimal_expansion.h"
#include "text/fault.h"
#include "text/number_text.h"
#include "text/numeric_template.h"

namespace bestiary {
namespace {

constexpr std::size_t kMostValues = 8;

std::string shown(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (%.9g)", static_cast<double>(value), static_cast<double>(value));
  return text;
}

// The magnitude rounded half up on the exact path.
RoundedDecimal exactRounding(float value, int decimals) {
  return roundedDecimalOfExpansion(exactDecimalByLongMultiplication(static_cast<double>(value)), decimals);
}

// printf rounds exact ties to even, the template half up: only a value whose
// expansion ends exactly one place past the last decimal differs.
bool isExactTie(float value, int decimals) {
  const DecimalExpansion exact = exactDecimalByLongMultiplication(static_cast<double>(value));
  return exact.digits != "0" && static_cast<int>(exact.digits.size()) == exact.pointPosition + decimals + 1 &&
         exact.digits.back() == '5';
}

void checkAgainstPrintf(float value, int decimals, const RoundedDecimal& rounded) {
  if (decimals > 60 || isExactTie(value, decimals)) return;
  std::vector<char> text(512);
  std::snprintf(text.data(), text.size(), "%.*f", decimals, std::fabs(static_cast<double>(value)));
  std::string expected(text.data());
  std::string integer = expected.substr(0, expected.find('.'));
  const std::string fraction = decimals > 0 ? expected.substr(expected.find('.') + 1) : "";
  if (integer == "0") integer.clear();
  FUZZ_CHECK(rounded.integerDigits == integer && rounded.decimalDigits == fraction,
             shown(value) + " to " + std::to_string(decimals) + " decimals: " + rounded.integerDigits + "." +
                 rounded.decimalDigits + ", printf " + expected);
}

std::string grouped(const std::string& digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// A field's text: the sign where the field has one (or a minus taking a
// digit position), blanks to the field's width, the digits (grouped by
// threes with commas where the field has a comma), the point and decimals;
// a number too wide for its field comes whole after a %.
std::string fieldTextOnTheExactPath(const NumericField& field, float value) {
  const bool negative = std::signbit(value);
  const bool signedField = field.leadingSign || field.trailingSign;
  const bool minusInDigits = negative && !signedField;
  int positions = field.digitPositions - (minusInDigits ? 1 : 0);
  const int width = positions;
  if (field.grouping) positions -= positions / 4 + (positions < 0 && positions % 4 != 0 ? -1 : 0);
  const RoundedDecimal rounded = exactRounding(value, field.decimals);
  checkAgainstPrintf(value, field.decimals, rounded);
  std::string digits = rounded.integerDigits;
  if (value == 0) digits = positions == 0 ? "" : "0";
  const bool overflow = positions < static_cast<int>(digits.size());
  const std::string shownDigits = field.grouping ? grouped(digits) : digits;
  const int room = overflow ? static_cast<int>(shownDigits.size()) : width;
  int blanks = std::max(0, room - static_cast<int>(shownDigits.size()));
  const bool zeroBeforePoint = digits.empty() && blanks > 0;
  if (zeroBeforePoint) --blanks;

  std::string text;
  if (overflow) text += '%';
  if (field.leadingSign) text += negative ? '-' : '+';
  text.append(static_cast<std::size_t>(blanks), ' ');
  if (minusInDigits) text += '-';
  if (zeroBeforePoint) text += '0';
  text += shownDigits;
  if (field.point) text += "." + rounded.decimalDigits;
  if (field.trailingSign) text += negative ? '-' : '+';
  return text;
}

// The text form: seven significant digits, rounded to even by printf.
std::string numberTextByPrintf(float value) {
  if (value == 0) return " 0";
  char text[64];
  std::snprintf(text, sizeof text, "%.6e", std::fabs(static_cast<double>(value)));
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 6);
  int exponent = std::atoi(std::strchr(text, 'e') + 1);
  digits.erase(digits.find_last_not_of('0') + 1);
  const int significant = static_cast<int>(digits.size());
  std::string body;
  if (exponent <= 6 && exponent - significant >= -8) {
    if (exponent < 0) {
      body = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      while (static_cast<int>(digits.size()) < exponent + 1) digits += '0';
      body = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
      if (digits.size() > static_cast<std::size_t>(exponent) + 1) body += "." + digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
  } else {
    body = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
    const int power = std::abs(exponent);
    body += std::string(exponent < 0 ? "E-" : "E+") + (power < 10 ? "0" : "") + std::to_string(power);
  }
  return (std::signbit(value) ? "-" : " ") + body;
}

std::string preparedFormat(const NumericTemplate& prepared, const std::vector<float>& v) {
  switch (v.size()) {
    case 1: return prepared.format({v[0]});
    case 2: return prepared.format({v[0], v[1]});
    case 3: return prepared.format({v[0], v[1], v[2]});
    case 4: return prepared.format({v[0], v[1], v[2], v[3]});
    case 5: return prepared.format({v[0], v[1], v[2], v[3], v[4]});
    case 6: return prepared.format({v[0], v[1], v[2], v[3], v[4], v[5]});
    case 7: return prepared.format({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    default: return prepared.format({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  }
}

std::string textsPutInPlace(const NumericTemplate& prepared, const std::vector<std::string>& t) {
  std::string out;
  switch (t.size()) {
    case 1: prepared.appendTexts(out, {t[0]}); break;
    case 2: prepared.appendTexts(out, {t[0], t[1]}); break;
    case 3: prepared.appendTexts(out, {t[0], t[1], t[2]}); break;
    case 4: prepared.appendTexts(out, {t[0], t[1], t[2], t[3]}); break;
    case 5: prepared.appendTexts(out, {t[0], t[1], t[2], t[3], t[4]}); break;
    case 6: prepared.appendTexts(out, {t[0], t[1], t[2], t[3], t[4], t[5]}); break;
    case 7: prepared.appendTexts(out, {t[0], t[1], t[2], t[3], t[4], t[5], t[6]}); break;
    default: prepared.appendTexts(out, {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}); break;
  }
  return out;
}

bool faultsWith(int number, const auto& action) {
  try {
    action();
  } catch (const Fault& fault) {
    return fault.number() == number;
  }
  return false;
}

void checkTemplate(std::string_view text, const std::vector<float>& values) {
  if (text.find('#') == std::string_view::npos) {
    FUZZ_CHECK(faultsWith(fault::kIllegalFunctionCall, [&] { NumericTemplate prepared(text); }), std::string(text));
    std::string out = "kept";
    FUZZ_CHECK(faultsWith(fault::kIllegalFunctionCall, [&] { formatValue(text, 1, 0, out); }) && out == "kept",
               std::string(text));
    return;
  }
  const NumericTemplate prepared(text);
  std::string valueByValue;
  std::size_t position = 0;
  std::vector<std::string> fieldTexts;
  for (const float value : values) {
    if (!std::isfinite(value)) {
      const std::string before = valueByValue;
      FUZZ_CHECK(faultsWith(fault::kOverflow, [&] { formatValue(text, value, position, valueByValue); }) &&
                     valueByValue == before,
                 shown(value));
      return;
    }
    const std::string expected = fieldTextOnTheExactPath(prepared.field(fieldTexts.size()), value);
    const std::string actual = prepared.fieldText(fieldTexts.size(), value);
    FUZZ_CHECK(actual == expected, "template \"" + std::string(text) + "\" field " +
                                       std::to_string(fieldTexts.size()) + ", " + shown(value) + ": \"" + actual +
                                       "\", exact path \"" + expected + "\"");
    fieldTexts.push_back(expected);
    position = formatValue(text, value, position, valueByValue);
  }
  if (values.empty()) return;
  const std::string prepared1 = preparedFormat(prepared, values);
  FUZZ_CHECK(prepared1 == valueByValue, "template \"" + std::string(text) + "\": \"" + prepared1 + "\" against \"" +
                                            valueByValue + "\"");
  FUZZ_CHECK(textsPutInPlace(prepared, fieldTexts) == valueByValue, std::string(text));
}

}  // namespace
}  // namespace bestiary

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bestiary;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t end = std::min(bytes.find('\0'), bytes.size());
  const std::string_view text = bytes.substr(0, end);
  std::vector<float> values;
  for (std::size_t at = end + 1; at + sizeof(float) <= size && values.size() < kMostValues; at += sizeof(float)) {
    float value = 0;
    std::memcpy(&value, data + at, sizeof value);
    values.push_back(value);
  }
  for (const float value : values) {
    if (!std::isfinite(value)) continue;
    FUZZ_CHECK(numberToText(value) == numberTextByPrintf(value),
               shown(value) + ": \"" + numberToText(value) + "\", printf \"" + numberTextByPrintf(value) + "\"");
    // The short cut of the expansion against the long multiplication.
    const DecimalExpansion quick = exactDecimal(static_cast<double>(value));
    const DecimalExpansion slow = exactDecimalByLongMultiplication(static_cast<double>(value));
    FUZZ_CHECK(quick.digits == slow.digits && quick.pointPosition == slow.pointPosition &&
                   quick.negative == slow.negative,
               shown(value));
  }
  checkTemplate(text, values);
  return 0;
}
