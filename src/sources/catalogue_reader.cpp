#include "sources/catalogue_reader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <cmath>

#include "text/fault.h"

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

// Nearly every item is a plain decimal ("12", "-3.75"). Its digits and the
// power of ten are exact in a double, so one correctly rounded division gives
// the same nearest double as the general path, without building any text.
std::optional<double> plainDecimal(std::string_view item) {
  static constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int kExactDigits = 15;
  const bool negative = !item.empty() && item.front() == '-';
  if (negative) item.remove_prefix(1);
  std::uint64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (const char c : item) {
    if (c == '.' && !point) {
      point = true;
    } else if (isDigit(c) && digits < kExactDigits) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      if (point) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  const double value = static_cast<double>(mantissa) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return negative ? -value : value;
}

}  // namespace

std::string CatalogueReader::readCatalogueText() {
  if (cursor_ >= text_.size()) throw Fault(fault::kEndOfCatalogue);

  // Whole runs are copied at once: the descriptions are long, and loading a
  // set reads one per creature.
  const std::string_view rest = text_.substr(cursor_);
  std::string_view before = rest;
  std::string value;
  std::size_t used = 0;
  if (rest.front() == '"') {
    // Quoted: commas inside belong to the text; after the closing quote the
    // item goes on (quotes included) up to the next comma.
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
      cursor_ = text_.size();
      return std::string(rest.substr(1));
    }
    value = rest.substr(1, close - 1);
    used = close + 1;
    before = rest.substr(used);
  }
  const std::size_t comma = before.find(',');
  const std::size_t length = comma == std::string_view::npos ? before.size() : comma;
  value += before.substr(0, length);
  cursor_ += used + length + (comma == std::string_view::npos ? 0 : 1);
  return value;
}

float CatalogueReader::readCatalogueNumber() {
  if (cursor_ >= text_.size()) throw Fault(fault::kEndOfCatalogue);

  const std::size_t start = cursor_;
  const std::size_t comma = text_.find(',', start);
  const std::size_t end = comma == std::string_view::npos ? text_.size() : comma;

  if (const std::optional<double> plain = plainDecimal(text_.substr(start, end - start))) {
    cursor_ = comma == std::string_view::npos ? end : end + 1;
    const auto nearest = static_cast<float>(*plain);
    return nearest == 0.0f ? 0.0f : nearest;
  }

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
