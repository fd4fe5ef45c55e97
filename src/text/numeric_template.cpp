#include "text/numeric_template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "text/cp437.h"
#include "text/decimal_expansion.h"
#include "text/digit_pairs.h"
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

constexpr int kQuickDecimals = 8;
constexpr int kQuickPositions = 24;
constexpr std::array<double, kQuickDecimals + 1> kScales = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
constexpr std::array<std::uint64_t, kQuickDecimals + 1> kWholeScales = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// Writes the digits of value back to front, ending before end, and counts
// them; returns where they start. Grouped: a comma before every three from
// the right.
char* digitsBackwards(char* end, std::uint64_t value, bool grouped, int& count) {
  do {
    if (grouped && count > 0 && count % 3 == 0) *--end = ',';
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
    ++count;
  } while (value != 0);
  return end;
}

// The most a field writes on the quick paths: the signs, the percent, the
// fill, 18 digits with 5 commas, the point and the decimals, and room for
// the blanks' word-sized copy.
constexpr std::size_t kMostQuickCharacters = 80;
constexpr char kBlanks[kQuickPositions + 1] = "                        ";

// A field of the sheets' usual kind: a whole number in a few positions,
// perhaps after a sign ("###", " ##", "+##").
bool showsWholeNumber(const NumericField& field) {
  return field.decimals == 0 && !field.point && !field.grouping && !field.trailingSign &&
         field.digitPositions <= kQuickPositions;
}

constexpr std::array<std::uint64_t, 11> kPowersOfTen = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000};

// A whole-number field (showsWholeNumber) whose value fits it, written over
// the field's blanks: the sign where the field has one, a minus taking a
// position, the digits at the right. False where the value needs the
// general layout (overflow, no digits); the field may then hold part of it.
bool writeWholeFieldInPlace(char* field, const NumericField& shape, float value) {
  const float magnitude = std::fabs(value);
  if (!(magnitude < 1e9f)) return false;  // infinity and NaN too
  auto rounded = static_cast<std::uint32_t>(magnitude);
  // A float's fraction is exact as a float, so this rounds half up exactly.
  if (magnitude - static_cast<float>(rounded) >= 0.5f) ++rounded;
  const bool negative = std::signbit(value);
  const bool minusTakesPosition = negative && !shape.leadingSign;
  const int available = shape.digitPositions - (minusTakesPosition ? 1 : 0);
  // Zero, and a value that rounds to it, shows a single "0".
  if (available < 1 ||
      (available < static_cast<int>(kPowersOfTen.size()) && rounded >= kPowersOfTen[static_cast<std::size_t>(available)])) {
    return false;
  }
  char* at = field + (shape.leadingSign ? 1 : 0) + shape.digitPositions;
  for (; rounded >= 100; rounded /= 100) {
    at -= 2;
    std::memcpy(at, kDigitPairs.data() + 2 * (rounded % 100), 2);
  }
  if (rounded >= 10) {
    at -= 2;
    std::memcpy(at, kDigitPairs.data() + 2 * rounded, 2);
  } else {
    *--at = static_cast<char>('0' + rounded);
  }
  if (minusTakesPosition) *--at = '-';
  if (shape.leadingSign) *field = negative ? '-' : '+';
  return true;
}

// The whole-number fields of the sheets ("###", " ##", "+##") with a value
// that fits them, written forward at out: the field's blanks, then the sign,
// minus and digits over them. Returns the end, or null for anything else.
char* writeWholeField(char* out, const NumericField& field, float value) {
  if (!showsWholeNumber(field)) return nullptr;
  const int sign = field.leadingSign ? 1 : 0;
  std::memcpy(out + sign, kBlanks, kQuickPositions);
  if (!writeWholeFieldInPlace(out, field, value)) return nullptr;
  return out + sign + field.digitPositions;
}

// The field as appendField() lays it out, for the fields and values sheets
// print, written at out (room for kMostQuickCharacters): a magnitude that,
// scaled by the field's decimals, is below 10^18 (a float times 10^8 at most
// is exact in a double, so rounding it half up in whole numbers rounds the
// exact value). Returns the end, or null for anything else (what it wrote at
// out is then only scratch).
char* writeFieldQuickly(char* out, const NumericField& field, float value) {
  if (char* const end = writeWholeField(out, field, value)) return end;
  if (field.decimals > kQuickDecimals || field.digitPositions > kQuickPositions) return nullptr;
  const double scaled = std::fabs(static_cast<double>(value)) * kScales[static_cast<std::size_t>(field.decimals)];
  if (!(scaled < 1e18)) return nullptr;  // infinity and NaN too
  auto rounded = static_cast<std::uint64_t>(scaled);
  if (scaled - static_cast<double>(rounded) >= 0.5) ++rounded;
  std::uint64_t integer = rounded;
  std::uint64_t fraction = 0;
  if (field.decimals > 0) {
    const std::uint64_t scale = kWholeScales[static_cast<std::size_t>(field.decimals)];
    integer = rounded / scale;
    fraction = rounded % scale;
  }

  const bool negative = std::signbit(value);
  const bool minusTakesPosition = negative && !field.leadingSign && !field.trailingSign;
  int available = field.digitPositions - (minusTakesPosition ? 1 : 0);
  int width = available;
  if (field.grouping) available -= floorDivide(available, 4);

  // Put together back to front, then copied to out.
  std::array<char, kMostQuickCharacters> buffer;
  char* const end = buffer.data() + buffer.size();
  char* at = end;
  const char sign = negative ? '-' : '+';
  if (field.trailingSign) *--at = sign;
  if (field.point) {
    for (int i = 0; i < field.decimals; ++i, fraction /= 10) *--at = static_cast<char>('0' + fraction % 10);
    *--at = '.';
  }
  const char* const afterDigits = at;
  int integerCount = 0;
  if (integer != 0) {
    at = digitsBackwards(at, integer, field.grouping, integerCount);
  } else if (value == 0 && available != 0) {
    // Zero shows its single "0" unless the field has no integer position for it.
    *--at = '0';
    integerCount = 1;
  }
  const int groupedCount = static_cast<int>(afterDigits - at);

  const bool overflow = available < integerCount;
  if (overflow) width = field.grouping ? integerCount + floorDivide(integerCount - 1, 3) : integerCount;
  int fill = std::max(0, width - groupedCount);
  if (integerCount == 0 && fill > 0) {
    --fill;
    *--at = '0';
  }
  if (minusTakesPosition) *--at = '-';
  for (; fill > 0; --fill) *--at = ' ';
  if (field.leadingSign) *--at = sign;
  if (overflow) *--at = '%';
  const auto length = static_cast<std::size_t>(end - at);
  std::memcpy(out, at, length);
  return out + length;
}

// The same appended to output; false, with nothing appended, off the quick paths.
bool appendFieldQuickly(const NumericField& field, float value, std::string& output) {
  std::array<char, kMostQuickCharacters> buffer;
  const char* const end = writeFieldQuickly(buffer.data(), field, value);
  if (end == nullptr) return false;
  output.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  return true;
}

// Sheets format thousands of values, so the field is written straight into
// the output. Its digits come from whole-number arithmetic where they fit;
// exact takes them from the exact decimal expansion alone.
void appendField(const NumericField& field, float value, std::string& output, bool exact = false) {
  if (!exact && appendFieldQuickly(field, value, output)) return;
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

NumericTemplate::NumericTemplate(std::string_view text) : NumericTemplate(text, false) {}

NumericTemplate NumericTemplate::ofLines(std::string_view text) { return NumericTemplate(text, true); }

NumericTemplate::NumericTemplate(std::string_view text, bool crLfIsLineEnd) {
  const auto utf8Form = [crLfIsLineEnd](std::string_view cp437Text) {
    std::string utf8;
    if (crLfIsLineEnd) {
      appendUtf8LinesOf(utf8, cp437Text);
    } else {
      appendUtf8Of(utf8, cp437Text);
    }
    return utf8;
  };
  if (!hasAnyField(text)) throw Fault(fault::kIllegalFunctionCall);
  std::size_t position = nextFieldStart(text, 0);
  leadingLiterals_ = text.substr(0, position);
  leadingUtf8_ = utf8Form(leadingLiterals_);
  roundRoom_ = leadingLiterals_.size();
  utf8RoundRoom_ = leadingUtf8_.size();
  while (position < text.size()) {
    const Field field = *fieldAt(text, position);
    position = nextFieldStart(text, field.end);
    const std::string_view literals = text.substr(field.end, position - field.end);
    pieces_.push_back({field, std::string(literals), utf8Form(literals)});
    roundRoom_ += kMostQuickCharacters + pieces_.back().literalsAfter.size();
    utf8RoundRoom_ += kMostQuickCharacters + pieces_.back().literalsAfterUtf8.size();
    wholeFields_ = wholeFields_ && showsWholeNumber(field);
  }
  blankRound_ = {leadingLiterals_, leadingUtf8_};
  for (Piece& piece : pieces_) {
    const auto width = static_cast<std::size_t>(piece.field.digitPositions + (piece.field.leadingSign ? 1 : 0));
    for (std::size_t encoding = 0; encoding < 2; ++encoding) {
      piece.blankOffset[encoding] = blankRound_[encoding].size();
      blankRound_[encoding].append(width, ' ');
    }
    blankRound_[0] += piece.literalsAfter;
    blankRound_[1] += piece.literalsAfterUtf8;
  }
}

bool NumericTemplate::appendWholeRound(std::string& output, std::span<const float> values,
                                       std::size_t encoding) const {
  if (!wholeFields_ || values.empty() || values.size() % pieces_.size() != 0) return false;
  const std::size_t start = output.size();
  const std::string& blank = blankRound_[encoding];
  for (std::size_t round = 0; round < values.size(); round += pieces_.size()) output += blank;
  char* round = output.data() + start;
  auto piece = pieces_.begin();
  for (const float value : values) {
    if (piece == pieces_.end()) {
      round += blank.size();
      piece = pieces_.begin();
    }
    if (!writeWholeFieldInPlace(round + piece->blankOffset[encoding], piece->field, value)) {
      output.resize(start);
      return false;
    }
    ++piece;
  }
  return true;
}

std::string NumericTemplate::format(std::initializer_list<float> values) const {
  std::string output;
  appendTo(output, values);
  return output;
}

template <std::string NumericTemplate::Piece::*kLiterals>
void NumericTemplate::append(std::string& output, std::span<const float> values, const std::string& leading,
                             std::size_t roundRoom) const {
  // Written through a pointer into room made for a whole round of the
  // template, each field at its widest on the quick path; what is left over
  // is cut off at the end.
  std::size_t written = output.size();
  auto piece = pieces_.end();
  for (const float value : values) {
    // Each round through the template starts with its leading text.
    if (piece == pieces_.end()) {
      output.resize(written + roundRoom);
      std::memcpy(output.data() + written, leading.data(), leading.size());
      written += leading.size();
      piece = pieces_.begin();
    }
    if (const char* const end = writeFieldQuickly(output.data() + written, piece->field, value)) {
      written = static_cast<std::size_t>(end - output.data());
    } else {
      // Off the quick path the field may be longer: appended, then room made again.
      output.resize(written);
      appendField(piece->field, value, output);
      written = output.size();
      output.resize(written + roundRoom);
    }
    const std::string& literals = (*piece).*kLiterals;
    std::memcpy(output.data() + written, literals.data(), literals.size());
    written += literals.size();
    ++piece;
  }
  output.resize(written);
}

void NumericTemplate::appendTo(std::string& output, std::initializer_list<float> values) const {
  appendTo(output, std::span<const float>(values.begin(), values.size()));
}

void NumericTemplate::appendTo(std::string& output, std::span<const float> values) const {
  if (appendWholeRound(output, values, 0)) return;
  append<&Piece::literalsAfter>(output, values, leadingLiterals_, roundRoom_);
}

void NumericTemplate::appendUtf8To(std::string& output, std::initializer_list<float> values) const {
  appendUtf8To(output, std::span<const float>(values.begin(), values.size()));
}

void NumericTemplate::appendUtf8To(std::string& output, std::span<const float> values) const {
  if (appendWholeRound(output, values, 1)) return;
  append<&Piece::literalsAfterUtf8>(output, values, leadingUtf8_, utf8RoundRoom_);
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
