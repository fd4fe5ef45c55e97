#include "text/numeric_template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "text/cp437.h"
#include "text/decimal_expansion.h"
#include "text/fault.h"

namespace bestiary {

namespace {

struct Field : NumericField {
  std::size_t end = 0;  // one past the field's last character
};

// The field starting exactly at position, if there is one. A run of field
// characters without any '#' is literal text.
std::optional<Field> fieldAt(std::string_view text, std::size_t position) {
  Field field;
  std::size_t at = position;
  auto is = [&](char c) { return at < text.size() && text[at] == c; };
  bool hasDigit = false;

  if (is('+')) {
    field.leadingSign = true;
    ++at;
  }
  if (is('#')) {
    while (is('#') || is(',')) {
      if (is(',')) field.grouping = true;
      hasDigit = hasDigit || is('#');
      ++field.digitPositions;
      ++at;
    }
  }
  if (is('.')) {
    field.point = true;
    ++at;
    while (is('#')) {
      hasDigit = true;
      ++field.decimals;
      ++at;
    }
  }
  if (is('+')) {
    field.trailingSign = true;
    ++at;
  }
  if (!hasDigit) return std::nullopt;
  field.end = at;
  return field;
}

// Every field holds a '#', and a '#' always starts or continues one.
bool hasAnyField(std::string_view text) { return text.find('#') != std::string_view::npos; }

// The start of the first field at or after position, or the text's end.
// Only "+", "." or "+." can stand in a field before its first '#', so from
// the next '#' the search looks at most two characters back.
std::size_t nextFieldStart(std::string_view text, std::size_t position) {
  const std::size_t firstDigit = text.find('#', position);
  if (firstDigit == std::string_view::npos) return text.size();
  for (std::size_t back = std::min<std::size_t>(2, firstDigit - position); back > 0; --back) {
    if (fieldAt(text, firstDigit - back)) return firstDigit - back;
  }
  return firstDigit;
}

int floorDivide(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

void appendGrouped(std::string_view digits, std::string& output) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) output += ',';
    output += digits[i];
  }
}

// roundedWhole() for a float, inline as sheets round hundreds: below 2^63
// the signed conversion is a single instruction.
std::optional<std::uint64_t> roundedMagnitude(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (!(magnitude < 0x1p63)) return roundedWhole(static_cast<double>(value));
  const auto whole = static_cast<std::int64_t>(magnitude);
  return static_cast<std::uint64_t>(whole) + (magnitude - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// The digits of the exact decimal expansion rounded, without the short cuts.
[[gnu::noinline]] RoundedDecimal exactlyRounded(float value, int decimals) {
  return roundedDecimalOfExpansion(exactDecimalByLongMultiplication(static_cast<double>(value)), decimals);
}

// Sheets format thousands of values, so the field is written straight into
// the output. Its digits come from whole-number arithmetic where they fit;
// exact takes them from the exact decimal expansion alone.
void appendField(const NumericField& field, float value, std::string& output, bool exact = false) {
  // Infinity and NaN have no digits; they only arise from an overflowing computation.
  if (!std::isfinite(value)) throw Fault(fault::kOverflow);
  const bool negative = std::signbit(value);
  const bool zero = value == 0;
  const bool signed_ = field.leadingSign || field.trailingSign;

  int available = field.digitPositions;
  const bool minusTakesPosition = negative && !signed_;
  if (minusTakesPosition) --available;
  int width = available;
  if (field.grouping) available -= floorDivide(available, 4);

  // Most fields show a whole number, whose digits need no string of their own.
  std::array<char, 20> wholeDigits;
  RoundedDecimal rounded;
  std::string_view integerDigits;
  if (exact) {
    rounded = exactlyRounded(value, field.decimals);
    integerDigits = rounded.integerDigits;
  } else if (const auto whole = field.decimals == 0 ? roundedMagnitude(value) : std::nullopt) {
    const auto end = std::to_chars(wholeDigits.data(), wholeDigits.data() + wholeDigits.size(), *whole).ptr;
    // Below 1 there is no integer digit at all.
    if (*whole != 0) integerDigits = std::string_view(wholeDigits.data(), static_cast<std::size_t>(end - wholeDigits.data()));
  } else {
    rounded = roundedDecimal(static_cast<double>(value), field.decimals);
    integerDigits = rounded.integerDigits;
  }
  // Zero shows its single "0" unless the field has no integer position for it.
  if (zero) integerDigits = available == 0 ? "" : "0";
  const int integerCount = static_cast<int>(integerDigits.size());
  const int groupedCount = field.grouping && integerCount > 0 ? integerCount + (integerCount - 1) / 3 : integerCount;

  const bool overflow = available < integerCount;
  if (overflow) {
    width = field.grouping ? integerCount + floorDivide(integerCount - 1, 3) : integerCount;
  }
  int fill = std::max(0, width - groupedCount);
  const bool zeroBeforePoint = integerCount == 0 && fill > 0;
  if (zeroBeforePoint) --fill;

  const char sign = negative ? '-' : '+';
  if (overflow) output += '%';
  if (field.leadingSign) output += sign;
  output.append(static_cast<std::size_t>(fill), ' ');
  if (minusTakesPosition) output += '-';
  if (zeroBeforePoint) output += '0';
  if (field.grouping) {
    appendGrouped(integerDigits, output);
  } else {
    output += integerDigits;
  }
  if (field.point) {
    output += '.';
    output += rounded.decimalDigits;
  }
  if (field.trailingSign) output += sign;
}

// Appends literal characters from position up to the next field or the end.
std::size_t appendLiterals(std::string_view text, std::size_t position, std::string& output) {
  const std::size_t end = nextFieldStart(text, position);
  output.append(text.data() + position, end - position);
  return end;
}

}  // namespace

void appendFieldText(std::string& output, const NumericField& field, float value) {
  appendField(field, value, output);
}

void appendFieldTextExactly(std::string& output, const NumericField& field, float value) {
  appendField(field, value, output, true);
}

std::size_t formatValue(std::string_view numericTemplate, float value, std::size_t position,
                        std::string& output) {
  if (!hasAnyField(numericTemplate)) throw Fault(fault::kIllegalFunctionCall);

  // Written straight into output, which is restored should the value have no digits.
  const std::size_t outputSize = output.size();
  try {
    position = appendLiterals(numericTemplate, position, output);
    if (position >= numericTemplate.size()) position = appendLiterals(numericTemplate, 0, output);
    const Field field = *fieldAt(numericTemplate, position);
    appendField(field, value, output);
    position = appendLiterals(numericTemplate, field.end, output);
  } catch (...) {
    output.resize(outputSize);
    throw;
  }
  return position < numericTemplate.size() ? position : 0;
}

std::string formatTemplate(std::string_view numericTemplate, std::initializer_list<float> values) {
  std::string output;
  std::size_t position = 0;
  for (float value : values) position = formatValue(numericTemplate, value, position, output);
  return output;
}

NumericTemplate::NumericTemplate(std::string_view text) : length_(text.size()) {
  if (!hasAnyField(text)) throw Fault(fault::kIllegalFunctionCall);
  std::size_t position = nextFieldStart(text, 0);
  leadingLiterals_ = text.substr(0, position);
  leadingUtf8_ = utf8Of(leadingLiterals_);
  // Fields are as long in both encodings; only literals grow in UTF-8.
  utf8Length_ = length_ + leadingUtf8_.size() - leadingLiterals_.size();
  while (position < text.size()) {
    const Field field = *fieldAt(text, position);
    position = nextFieldStart(text, field.end);
    const std::string_view literals = text.substr(field.end, position - field.end);
    pieces_.push_back({field, std::string(literals), utf8Of(literals)});
    utf8Length_ += pieces_.back().literalsAfterUtf8.size() - literals.size();
  }
}

std::string NumericTemplate::format(std::initializer_list<float> values) const {
  std::string output;
  appendTo(output, values);
  return output;
}

template <std::string NumericTemplate::Piece::*kLiterals>
void NumericTemplate::append(std::string& output, std::initializer_list<float> values, const std::string& leading,
                             std::size_t length) const {
  // Filled fields are about as long as the template, unless a number overflows.
  output.reserve(output.size() + length + kRoomForOverflow);
  auto piece = pieces_.end();
  for (const float value : values) {
    // Each round through the template starts with its leading text.
    if (piece == pieces_.end()) {
      output += leading;
      piece = pieces_.begin();
    }
    appendField(piece->field, value, output);
    output += (*piece).*kLiterals;
    ++piece;
  }
}

void NumericTemplate::appendTo(std::string& output, std::initializer_list<float> values) const {
  append<&Piece::literalsAfter>(output, values, leadingLiterals_, length_);
}

void NumericTemplate::appendUtf8To(std::string& output, std::initializer_list<float> values) const {
  append<&Piece::literalsAfterUtf8>(output, values, leadingUtf8_, utf8Length_);
}

std::string NumericTemplate::fieldText(std::size_t field, float value) const {
  std::string text;
  appendField(pieces_[field % pieces_.size()].field, value, text);
  return text;
}

void NumericTemplate::appendTexts(std::string& output, std::initializer_list<std::string_view> texts) const {
  auto piece = pieces_.end();
  for (const std::string_view text : texts) {
    if (piece == pieces_.end()) {
      output += leadingLiterals_;
      piece = pieces_.begin();
    }
    output += text;
    output += piece->literalsAfter;
    ++piece;
  }
}

}  // namespace bestiary
