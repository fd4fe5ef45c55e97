#include "formats/plain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/numeric_template.h"

namespace bestiary {

namespace {

// Room for a plain number: a float's shortest fixed form is at most 48
// characters (39 digits, a minus, a point and decimals).
constexpr std::size_t kPlainNumberRoom = 64;

char* writePlainNumber(char* to, float value) {
  // A whole number below 2^24 has its own digits as its shortest form (and
  // zero shows no "-0").
  if (std::fabs(value) < 0x1p24f) {
    const auto whole = static_cast<std::int32_t>(value);
    if (static_cast<float>(whole) == value) return writeWholeNumber(to, whole);
  }
  return std::to_chars(to, to + kPlainNumberRoom, value, std::chars_format::fixed).ptr;
}

// Room for a field printed by writeWholeField(): '%', a sign, the fill of a
// field of up to 32 positions, a minus, ten digits (copied as twelve) and a
// sign.
constexpr int kWholeFieldPositions = 32;
constexpr std::size_t kWholeDigits = 12;
constexpr std::size_t kWholeFieldRoom = 64;

// A field without point or grouping (nearly every field of a sheet), as
// appendFieldText() prints it with the blanks before its digits left out,
// for the whole number `whole` that the value rounds to (below 2^31).
[[gnu::noinline]] char* writeWholeFieldGenerally(char* to, const NumericField& field, float value, std::uint32_t whole) {
  const bool negative = std::signbit(value);
  const bool minusTakesPosition = negative && !field.leadingSign && !field.trailingSign;
  const int available = field.digitPositions - (minusTakesPosition ? 1 : 0);
  // Below 1 there is no integer digit, but zero itself shows its "0" where
  // the field has a position for it.
  char digits[kWholeDigits];
  int integerCount = 1;
  if (whole >= 100) {
    integerCount = static_cast<int>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
  } else if (whole >= 10) {
    std::memcpy(digits, kDigitPairs.data() + 2 * whole, 2);
    integerCount = 2;
  } else {
    digits[0] = static_cast<char>('0' + whole);
    if (whole == 0 && (value != 0 || available == 0)) integerCount = 0;
  }
  const bool overflow = available < integerCount;
  int fill = overflow ? 0 : available - integerCount;
  const bool zeroBeforePoint = integerCount == 0 && fill > 0;
  if (zeroBeforePoint) --fill;

  const char sign = negative ? '-' : '+';
  if (overflow) *to++ = '%';
  if (field.leadingSign) {
    *to++ = sign;
    // The fill stands between the sign and the digits; without a sign it
    // leads the field and is left out.
    std::memset(to, ' ', kWholeFieldPositions);
    to += fill;
  }
  if (minusTakesPosition) *to++ = '-';
  if (zeroBeforePoint) *to++ = '0';
  std::memcpy(to, digits, sizeof digits);
  to += integerCount;
  if (field.trailingSign) *to++ = sign;
  return to;
}

// The same for any value; null, with nothing written, for another field or
// a value of 2^31 or more (or none). The usual case is written here: one or
// two digits, in a field with a leading sign and its fill, or without a
// sign, where a minus takes a position.
inline char* writeWholeField(char* to, const NumericField& field, float value) {
  if (field.point || field.grouping || field.decimals != 0 || field.digitPositions > kWholeFieldPositions) {
    return nullptr;
  }
  const float magnitude = std::fabs(value);
  if (!(magnitude < 0x1p31f)) return nullptr;
  // Rounded half away from zero, as the field rounds; the float's fraction
  // is exact.
  const auto truncated = static_cast<std::uint32_t>(static_cast<std::int32_t>(magnitude));
  const std::uint32_t whole = truncated + (magnitude - static_cast<float>(truncated) >= 0.5f ? 1 : 0);
  const bool negative = std::signbit(value);
  if (field.trailingSign || whole >= 100 || (whole == 0 && (value != 0 || negative))) {
    return writeWholeFieldGenerally(to, field, value, whole);
  }
  const int count = whole >= 10 ? 2 : 1;
  const int available = field.digitPositions - (negative && !field.leadingSign ? 1 : 0);
  if (available < count) *to++ = '%';
  if (field.leadingSign) {
    *to++ = negative ? '-' : '+';
    std::memset(to, ' ', kWholeFieldPositions);
    to += std::max(0, available - count);
  } else if (negative) {
    *to++ = '-';
  }
  std::memcpy(to, kDigitPairs.data() + 2 * whole + 2 - count, 2);
  return to + count;
}

}  // namespace

void appendPlainNumber(std::string& out, float value) {
  char text[kPlainNumberRoom];
  out.append(text, writePlainNumber(text, value));
}

void putPlainNumber(TextCursor& out, float value) {
  out.room(kPlainNumberRoom);
  out.moveTo(writePlainNumber(out.at(), value));
}

std::string plainNumber(float value) {
  std::string text;
  appendPlainNumber(text, value);
  return text;
}

std::string weightText(float value, std::string_view unit) { return plainNumber(value) + " " + std::string(unit); }

void appendPrintedField(std::string& out, const NumericField& field, float value) {
  char text[kWholeFieldRoom];
  if (char* end = writeWholeField(text, field, value)) {
    out.append(text, end);
    return;
  }
  const std::size_t start = out.size();
  appendFieldText(out, field, value);
  // A field pads on the left only, after a leading sign ("+ 0" keeps its blank).
  const std::size_t digits = out.find_first_not_of(' ', start);
  out.erase(start, (digits == std::string::npos ? out.size() : digits) - start);
}

void appendPrintedNumber(std::string& out, const SheetNumber& number, SheetField field) {
  appendPrintedField(out, sheetField(field), number.value);
}

void putPrintedNumber(TextCursor& out, const SheetNumber& number, const NumericField& field) {
  out.room(kWholeFieldRoom);
  if (char* end = writeWholeField(out.at(), field, number.value)) {
    out.moveTo(end);
    return;
  }
  out.append([&](std::string& text) { appendPrintedField(text, field, number.value); });
}

std::string printedNumber(const SheetNumber& number, SheetField field) {
  std::string text;
  appendPrintedNumber(text, number, field);
  return text;
}

}  // namespace bestiary
