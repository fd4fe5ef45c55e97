/*
 * Reads keys into one entry, echoes them on the screen and turns the result into a number or a
 * text. A typed character is appended first and then judged by the rule for the target; a refused
 * one is undone by restoring the screen as it was at the start and writing the entry again. The
 * rules must therefore accept unfinished entries such as "1E-". On Enter, the number path
 * completes such an entry, using the same split into parts that the validity check used.
 */
#include "console/line_entry.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

namespace bestiary {
namespace {

constexpr std::size_t kMaxEntryLength = 255;
constexpr std::size_t kEntryTabWidth = 8;
// Applies to entries with a point; a whole number such as 123456789012 may be longer.
constexpr int kMaxDecimalDigits = 8;
constexpr std::size_t kMaxHexDigits = 16;
constexpr double kLargestMagnitude = 3.402823E+38;
// Compared as a double before any rounding to float, so 1.4E-45 is refused as too small.
constexpr double kSmallestMagnitude = 1.401298E-45;
constexpr auto kEntryBellPause = std::chrono::milliseconds(250);

bool isEntryDigit(char c) { return c >= '0' && c <= '9'; }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }
// The cast matters because isxdigit is undefined for the negative values a plain char can have.
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The parts of a decimal number entry, split without judging them.
struct DecimalParts {
  bool negative = false;
  std::string integerDigits;
  // Kept apart from the digits, because "5." has a point without fraction digits, just as "1E" has
  // an exponent without digits.
  bool hasPoint = false;
  std::string fractionDigits;
  bool hasExponent = false;
  char exponentSign = 0;
  std::string exponentDigits;
};

// Splits a decimal entry; nullopt when a character stands where none may.
std::optional<DecimalParts> splitDecimal(std::string_view entry) {
  DecimalParts parts;
  std::size_t i = 0;
  auto takeDigits = [&](std::string& digits) {
    while (i < entry.size() && isEntryDigit(entry[i])) digits += entry[i++];
  };
  // A leading '+' is not consumed here, so it is left over and fails the end check below.
  if (i < entry.size() && entry[i] == '-') {
    parts.negative = true;
    ++i;
  }
  takeDigits(parts.integerDigits);
  if (i < entry.size() && entry[i] == '.') {
    parts.hasPoint = true;
    ++i;
    takeDigits(parts.fractionDigits);
  }
  if (i < entry.size() && (entry[i] == 'E' || entry[i] == 'e')) {
    parts.hasExponent = true;
    ++i;
    if (i < entry.size() && (entry[i] == '-' || entry[i] == '+')) parts.exponentSign = entry[i++];
    takeDigits(parts.exponentDigits);
  }
  // The scan stops at the first character that does not fit, so "1..2" ends at its second point
  // and is refused.
  if (i != entry.size()) return std::nullopt;
  return parts;
}

// Digits that count against the limit of an entry with a point: leading zeros
// never count, and below 1 neither do the zeros right after the point.
int significantDigits(const DecimalParts& parts) {
  const auto firstNonZero = parts.integerDigits.find_first_not_of('0');
  if (firstNonZero != std::string::npos) {
    // From the first nonzero digit on, everything counts, trailing zeros included: "1.0000000" has
    // eight.
    return static_cast<int>(parts.integerDigits.size() - firstNonZero + parts.fractionDigits.size());
  }
  const auto firstFraction = parts.fractionDigits.find_first_not_of('0');
  // "0.00012345678" has eleven fraction digits, three of them leading zeros, so eight count.
  return firstFraction == std::string::npos ? 0 : static_cast<int>(parts.fractionDigits.size() - firstFraction);
}

bool mantissaIsZero(const DecimalParts& parts) {
  return parts.integerDigits.find_first_not_of('0') == std::string::npos &&
         parts.fractionDigits.find_first_not_of('0') == std::string::npos;
}

// The entry as a complete number text: a missing exponent counts as 0 and a
// mantissa without digits as 0.
std::string completedDecimal(const DecimalParts& parts) {
  // The sign is dropped here, so a lone "-" becomes plain 0 and not negative zero.
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return "0";
  std::string text = parts.negative ? "-" : "";
  text += parts.integerDigits.empty() ? "0" : parts.integerDigits;
  if (!parts.fractionDigits.empty()) text += "." + parts.fractionDigits;
  // An exponent sign without digits is left out: "2.5e-" becomes "2.5".
  if (!parts.exponentDigits.empty()) {
    text += 'e';
    if (parts.exponentSign == '-') text += '-';
    text += parts.exponentDigits;
  }
  return text;
}

bool isValidDecimal(std::string_view entry) {
  const auto parts = splitDecimal(entry);
  if (!parts) return false;
  const std::string& integer = parts->integerDigits;
  // "0" passes but "05" does not, so a leading zero can go on only with a point or an exponent.
  if (integer.size() > 1 && integer[0] == '0') return false;
  const bool hasMantissaDigit = !integer.empty() || !parts->fractionDigits.empty();
  // The exponent letter needs a digit before it: ".E5" is refused, while "." alone still passes as
  // unfinished.
  if (parts->hasExponent && !hasMantissaDigit) return false;
  const std::string& exponent = parts->exponentDigits;
  if (exponent.size() > 1 && exponent[0] == '0') return false;
  if (parts->hasPoint && significantDigits(*parts) > kMaxDecimalDigits) return false;
  // Zero must be accepted before the range test, which would refuse it as smaller than
  // kSmallestMagnitude.
  if (mantissaIsZero(*parts)) return true;
  // from_chars, unlike strtod, ignores the locale's decimal point; it fails for
  // a nonzero number beyond the double range, which is far outside the float range too.
  const std::string text = completedDecimal(*parts);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc()) return false;
  const double magnitude = std::fabs(value);
  return magnitude >= kSmallestMagnitude && magnitude <= kLargestMagnitude;
}

// The digits of an "&H" or "&O" entry as hexadecimal digits, without leading zeros.
std::string hexDigitsOf(char radix, std::string_view digits) {
  std::string hex;
  if (radix == 'H') {
    hex = digits;
  } else {
    // Three bits per octal digit, regrouped into four.
    std::string bits;
    // For "17" the bits are 001111, padded in front to 00001111 so that the value stays the same;
    // that gives "0f" and finally "f".
    for (const char c : digits) {
      const int value = c - '0';
      for (int bit = 2; bit >= 0; --bit) bits += ((value >> bit) & 1) ? '1' : '0';
    }
    while (bits.size() % 4 != 0) bits.insert(bits.begin(), '0');
    for (std::size_t i = 0; i < bits.size(); i += 4) {
      const int nibble = std::stoi(bits.substr(i, 4), nullptr, 2);
      hex += "0123456789abcdef"[nibble];
    }
  }
  const auto first = hex.find_first_not_of('0');
  // No digits at all also become "0", so from_chars has a digit to read and "&H" counts as 0.
  return first == std::string::npos ? "0" : hex.substr(first);
}

bool isValidRadixEntry(std::string_view entry) {
  // The caller has already matched the '&'. A lone one must return here, before entry[1] is read.
  if (entry.size() == 1) return true;
  const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[1])));
  const std::string_view digits = entry.substr(2);
  if (radix == 'H') {
    // Sixteen hex digits reach at most 2^64 - 1, well inside the float range, so no magnitude test
    // is needed. Leading zeros count against this limit.
    if (digits.size() > kMaxHexDigits) return false;
    for (const char c : digits) {
      if (!isHexDigit(c)) return false;
    }
    return true;
  }
  if (radix != 'O') return false;
  for (const char c : digits) {
    if (!isOctalDigit(c)) return false;
  }
  // Octal entries have no digit limit of their own, so their size decides. A double can hold
  // values beyond the float range, such as 2^129, and they are then refused by comparison.
  double magnitude = 0;
  const std::string hex = hexDigitsOf('O', digits);
  const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), magnitude, std::chars_format::hex);
  return result.ec == std::errc() && magnitude <= kLargestMagnitude;
}

float radixValue(std::string_view entry) {
  if (entry.size() < 2) return 0.0f;
  const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[1])));
  const std::string hex = hexDigitsOf(radix, entry.substr(2));
  float value = 0.0f;
  // The hex format takes bare digits without a prefix, which is why the radix letter was stripped
  // before.
  std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
  return value;
}

float numberValue(const std::string& entry) {
  if (!entry.empty() && entry[0] == '&') return radixValue(entry);
  const auto parts = splitDecimal(entry);
  if (!parts) return 0.0f;
  const std::string text = completedDecimal(*parts);
  float value = 0.0f;
  // from_chars writes the value only on success, so a failed parse leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// One line entry at the print position; returns the entry text on Enter.
std::string readLine(Console& console, const std::function<bool(const std::string&)>& isValid) {
  TextScreen& screen = console.screen();
  // Echoed characters can wrap and scroll the screen, so taking one back needs the whole earlier
  // state, not just a blanked cell.
  const TextScreen::Snapshot start = screen.snapshot();
  std::string entry;
  screen.setCursorVisible(true);

  auto redraw = [&] {
    screen.restore(start);
    screen.writeScreen(entry, false);
  };
  auto append = [&](char c) {
    // Checked before the echo, so a character beyond the limit leaves the screen untouched.
    if (entry.size() >= kMaxEntryLength) return;
    entry += c;
    screen.writeScreen(std::string(1, c), false);
    // No key is awaited between the echo and this check, so a refused character is gone again
    // before the next wait shows the screen.
    if (!isValid(entry)) {
      entry.pop_back();
      redraw();
    }
  };

  for (;;) {
    const std::string key = console.waitKey();
    // Such keys arrive as two characters, a zero and the scan code.
    if (key.size() != 1) continue;  // keys without a character
    const char c = key[0];
    switch (c) {
      case '\r':
        screen.setCursorVisible(false);
        screen.writeScreen("", true);
        return entry;
      case '\b':
        if (!entry.empty()) {
          entry.pop_back();
          redraw();
        }
        break;
      case '\t':
        // The count is fixed before the loop because append changes the entry's length. After
        // "abc" it is 5; at a multiple of eight a full 8 are added. Each space is judged on its
        // own, so a number entry refuses them all.
        for (std::size_t spaces = kEntryTabWidth - entry.size() % kEntryTabWidth; spaces > 0; --spaces) append(' ');
        break;
      case '\a':
        // The bell pauses through the port directly and does not become part of the entry.
        console.port().pause(screen, kEntryBellPause);
        break;
      // These control codes must not reach append, since a text entry would accept them as
      // characters.
      case '\n':
      case '\v':
      case '\f':
      case 28:
      case 29:
      case 30:
      case 31:
        break;
      default:
        append(c);
        break;
    }
  }
}

}  // namespace

bool isValidNumberEntry(const std::string& entry) {
  if (entry.empty()) return true;
  if (entry[0] == '&') return isValidRadixEntry(entry);
  return isValidDecimal(entry);
}

bool isValidTextEntry(const std::string& entry) {
  if (!entry.empty() && entry[0] == '"') {
    const auto closing = entry.find('"', 1);
    // A closing quote must be the last character, so nothing can be typed after it; commas are
    // allowed inside. Without a closing quote the entry is still open and valid.
    return closing == std::string::npos || closing == entry.size() - 1;
  }
  // In an unquoted entry only a comma is refused; a quote after the first character is ordinary
  // text.
  return entry.find(',') == std::string::npos;
}

float readNumberLine(Console& console) { return numberValue(readLine(console, isValidNumberEntry)); }

std::string readTextLine(Console& console) {
  std::string entry = readLine(console, isValidTextEntry);
  if (entry.empty() || entry[0] != '"') return entry;
  entry.erase(0, 1);
  // Enter may come before the closing quote, so it is removed only if present. A lone opening
  // quote has left the entry empty by now.
  if (!entry.empty() && entry.back() == '"') entry.pop_back();
  return entry;
}

}  // namespace bestiary
