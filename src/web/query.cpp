/*
 * Splits a request's query into decoded names and values and hands them out as text or as checked
 * whole numbers; percentEncoded goes the other way, for links. The constructor does the splitting,
 * decoding and refusing, so the getters only search the stored pairs. Numbers are read the same
 * way in number and requiredNumberWhere, while requiredNumber builds on number. A known parameter
 * that breaks a rule ends in a BadRequest that tells the reader what was wrong.
 */
#include "web/query.h"

#include <algorithm>
#include <charconv>

#include "web/bad_request.h"

namespace bestiary::web {

namespace {

// Longer than any value a page of the site links to.
constexpr std::size_t kLongestValue = 64;

// A failure has to be -1, since 0 is the value of a digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decoded(std::string_view encoded) {
  std::string text;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '+') {
      text += ' ';
    } else if (c == '%') {
      // With "%4" at the end, i + 2 lies outside the text, so high is -1 and low follows it; one
      // test then covers each failure. "%41" gives 4 * 16 + 1 = 65, the letter A.
      const int high = i + 2 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
      const int low = high >= 0 ? hexValue(encoded[i + 2]) : -1;
      if (low < 0) throw BadRequest("the address holds a % that is not followed by two hexadecimal digits");
      text += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      text += c;
    }
  }
  return text;
}

// A name or value as it may be quoted in a message: printable ASCII, cut short.
std::string shown(std::string_view text) {
  std::string safe;
  for (const char c : text.substr(0, kLongestValue)) {
    const auto code = static_cast<unsigned char>(c);
    // Works byte by byte, so a letter that takes two bytes in UTF-8 shows as two question marks.
    safe += code >= 32 && code < 127 ? c : '?';
  }
  return text.size() > kLongestValue ? safe + "..." : safe;
}

}  // namespace

Query::Query(std::string_view query, std::initializer_list<std::string_view> known) {
  while (!query.empty()) {
    // The last pair has no & behind it; min turns the npos of find into the length of the rest.
    // The same guard below steps over the & without passing the end.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (pair.empty()) continue;
    const std::size_t equals = std::min(pair.find('='), pair.size());
    // A parameter the page does not know is left out unread: a link that a
    // chat or mail program decorated still opens the same page.
    std::string name;
    try {
      name = decoded(pair.substr(0, equals));
    } catch (const BadRequest&) {
      continue;
    }
    // The name is compared decoded, and the value is decoded only after this test, so a broken
    // escape in the value of an unknown parameter does no harm.
    if (std::find(known.begin(), known.end(), name) == known.end()) continue;
    std::string value = equals < pair.size() ? decoded(pair.substr(equals + 1)) : std::string();
    // Searches the pairs stored so far: in "seed=1&seed=2" the second is refused instead of one
    // silently winning.
    if (text(name)) throw BadRequest("the parameter \"" + name + "\" is given twice; give it once");
    // Counts bytes after decoding, so "%20" is one.
    if (value.size() > kLongestValue) throw BadRequest("the value of \"" + name + "\" is too long");
    if (std::any_of(value.begin(), value.end(), [](char c) {
          const auto code = static_cast<unsigned char>(c);
          return code < 32 || code == 127;
        })) {
      throw BadRequest("the value of \"" + name + "\" holds a control character");
    }
    parameters_.emplace_back(std::move(name), std::move(value));
  }
}

// Both "seed" and "seed=" give an empty string here; nothing means that the parameter is absent.
std::optional<std::string> Query::text(std::string_view name) const {
  for (const auto& [key, value] : parameters_) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<long> Query::number(std::string_view name, long lowest, long highest) const {
  const std::optional<std::string> value = text(name);
  if (!value) return std::nullopt;
  long number = 0;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, number);
  // The whole value must be used up: "12x" stops early, and "+7" arrives as a blank and a 7, which
  // from_chars does not accept. A number too large for long sets error.
  if (value->empty() || error != std::errc() || stop != end || number < lowest || number > highest) {
    throw BadRequest(std::string(name) + " \"" + shown(*value) + "\" is not valid; it is a whole number " +
                     std::to_string(lowest) + "-" + std::to_string(highest));
  }
  return number;
}

long Query::requiredNumber(std::string_view name, long lowest, long highest) const {
  // An invalid value has already thrown inside number, so only absence is left to report.
  const std::optional<long> value = number(name, lowest, highest);
  if (!value) {
    throw BadRequest("the parameter \"" + std::string(name) + "\" is missing; it is a whole number " +
                     std::to_string(lowest) + "-" + std::to_string(highest));
  }
  return *value;
}

long Query::requiredNumberWhere(std::string_view name, const std::function<bool(long)>& valid,
                                const std::string& rule) const {
  const std::optional<std::string> value = text(name);
  if (!value) throw BadRequest("the parameter \"" + std::string(name) + "\" is missing; " + rule);
  long number = 0;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, number);
  // The predicate comes last, so it sees only numbers that were read completely.
  if (value->empty() || error != std::errc() || stop != end || !valid(number)) {
    throw BadRequest(std::string(name) + " \"" + shown(*value) + "\" is not valid; " + rule);
  }
  return number;
}

std::string percentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Taken as unsigned, because a negative char would index outside kHex. A blank becomes "%20",
    // which decoded turns back into a blank.
    const auto code = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[code >> 4];
      encoded += kHex[code & 15];
    }
  }
  return encoded;
}

}  // namespace bestiary::web
