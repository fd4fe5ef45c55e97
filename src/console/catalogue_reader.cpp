#include "console/catalogue_reader.h"

#include <charconv>
#include <cmath>

#include "console/fault.h"

namespace bestiary {

namespace {

constexpr std::size_t kUsedDigits = 17;
constexpr int kSmallestExponent = -324;
constexpr double kLargestFloat = 3.402823466e38;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number item split into its parts: value = 0.digits * 10^exponent.
struct NumberParts {
  bool negative = false;
  std::string digits;  // significant digits, no leading zeros
  long exponent = 0;
};

// Parses the whole item; false when a character does not fit the number syntax.
bool parseNumber(std::string_view item, NumberParts& parts) {
  std::size_t at = 0;
  auto is = [&](char c) { return at < item.size() && item[at] == c; };
  auto digitHere = [&] { return at < item.size() && isDigit(item[at]); };

  if (is('+') || is('-')) parts.negative = item[at++] == '-';

  long pointPosition = 0;  // significant digits before the point, less leading fraction zeros
  while (digitHere()) {
    if (!parts.digits.empty() || item[at] != '0') {
      parts.digits += item[at];
      ++pointPosition;
    }
    ++at;
  }
  if (is('.')) {
    ++at;
    while (digitHere()) {
      if (!parts.digits.empty() || item[at] != '0') {
        parts.digits += item[at];
      } else {
        --pointPosition;
      }
      ++at;
    }
  }

  long written = 0;
  if (is('E') || is('e') || is('D') || is('d')) {
    ++at;
    bool negativeExponent = false;
    if (is('+') || is('-')) negativeExponent = item[at++] == '-';
    while (digitHere()) {
      // Far beyond any representable value; stop growing to stay in range.
      if (written < 100000) written = written * 10 + (item[at] - '0');
      ++at;
    }
    if (negativeExponent) written = -written;
  }
  if (at != item.size()) return false;

  parts.exponent = pointPosition + written;
  return true;
}

}  // namespace

std::string CatalogueReader::readCatalogueText() {
  if (cursor_ >= text_.size()) throw Fault(fault::kEndOfCatalogue);

  enum class State { Unquoted, Quoted, AfterQuote } state = State::Unquoted;
  bool anyTaken = false;
  std::string value;
  while (cursor_ < text_.size()) {
    const char c = text_[cursor_++];
    if (c == ',' && state != State::Quoted) break;
    if (c == '"' && state == State::Unquoted && !anyTaken) {
      state = State::Quoted;
    } else if (c == '"' && state == State::Quoted) {
      state = State::AfterQuote;
    } else {
      value += c;
    }
    anyTaken = true;
  }
  return value;
}

float CatalogueReader::readCatalogueNumber() {
  if (cursor_ >= text_.size()) throw Fault(fault::kEndOfCatalogue);

  const std::size_t start = cursor_;
  const std::size_t comma = text_.find(',', start);
  const std::size_t end = comma == std::string_view::npos ? text_.size() : comma;

  NumberParts parts;
  if (!parseNumber(text_.substr(start, end - start), parts)) throw Fault(fault::kSyntaxError);

  double value = 0.0;
  // parts.exponent - 1 is the decimal exponent of the first significant digit.
  if (!parts.digits.empty() && parts.exponent - 1 >= kSmallestExponent) {
    if (parts.exponent - 1 > 400) throw Fault(fault::kOverflow);
    const std::string decimal = "0." + parts.digits.substr(0, kUsedDigits) + "e" +
                                std::to_string(parts.exponent);
    const auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
      if (parts.exponent > 0) throw Fault(fault::kOverflow);
      value = 0.0;
    }
    if (value > kLargestFloat) throw Fault(fault::kOverflow);
    if (parts.negative) value = -value;
  }

  cursor_ = comma == std::string_view::npos ? end : end + 1;
  const auto nearest = static_cast<float>(value);
  // A catalogue zero has no sign ("-0", or a value too small for a float), so it
  // never prints as "-0" through a template.
  return nearest == 0.0f ? 0.0f : nearest;
}

}  // namespace bestiary
