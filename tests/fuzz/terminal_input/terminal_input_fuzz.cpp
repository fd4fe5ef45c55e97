// Any terminal input through the escape filter and the key mapping, in the
// order the terminal port reads it: characters decoded from UTF-8, curses'
// function-key codes (0xFF and two bytes), and the ends of what was waiting
// (0xFE). The filter only ever drops characters, never invents or reorders
// them, and never swallows the input for good; every key maps back to the
// character it came from.
#include <curses.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/escape_filter.h"
#include "terminal/key_mapping.h"
#include "test_fuzz_check.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

constexpr unsigned char kFunctionKeyMark = 0xFF;
constexpr unsigned char kEndOfWaitingMark = 0xFE;

std::string shown(char32_t character) { return "U+" + std::to_string(static_cast<std::uint32_t>(character)); }

void checkKeyOfCharacter(char32_t character) {
  const std::optional<Key> key = keyOfCharacter(character);
  if (character == 0 || character == 8 || character == 10 || character == 13 || character == 127) {
    FUZZ_CHECK(key.has_value(), shown(character));
    return;
  }
  if (character < 128) {
    FUZZ_CHECK(key && key->code == character && key->scan == 0, shown(character));
    return;
  }
  if (key) FUZZ_CHECK(key->code >= 128 && key->scan == 0 && unicodeOf(key->code) == character, shown(character));
}

void checkKeyOfFunctionKey(int code) {
  const std::optional<Key> key = keyOfFunctionKey(code);
  FUZZ_CHECK(key.has_value() == (code != KEY_RESIZE && code != KEY_MOUSE), std::to_string(code));
}

// One UTF-8 character from the front of bytes, or nothing for a byte that
// starts none (dropped, as curses drops what the locale cannot decode).
std::optional<char32_t> nextCharacter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || length > bytes.size()) {
    bytes.remove_prefix(1);
    return std::nullopt;
  }
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) {
      bytes.remove_prefix(1);
      return std::nullopt;
    }
    character = (character << 6) | (next & 0x3F);
  }
  bytes.remove_prefix(length);
  return character;
}

bool isSubsequence(const std::vector<char32_t>& part, const std::vector<char32_t>& whole) {
  std::size_t at = 0;
  for (const char32_t character : whole) {
    if (at < part.size() && part[at] == character) ++at;
  }
  return at == part.size();
}

}  // namespace
}  // namespace bestiary

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bestiary;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  EscapeFilter filter;
  std::vector<char32_t> taken;
  std::vector<char32_t> typed;
  std::vector<char32_t> allTyped;
  const auto keep = [&] {
    for (const char32_t character : typed) checkKeyOfCharacter(character);
    allTyped.insert(allTyped.end(), typed.begin(), typed.end());
    typed.clear();
  };
  const auto endOfWaiting = [&] {
    filter.endOfSequences(typed);
    keep();
    // Nothing is held back any more.
    filter.endOfSequences(typed);
    FUZZ_CHECK(typed.empty(), "an Escape still held after the end of the input");
  };
  while (!bytes.empty()) {
    const auto byte = static_cast<unsigned char>(bytes[0]);
    if (byte == kFunctionKeyMark && bytes.size() >= 3) {
      const int code = static_cast<unsigned char>(bytes[1]) << 8 | static_cast<unsigned char>(bytes[2]);
      bytes.remove_prefix(3);
      endOfWaiting();
      if (code == KEY_MOUSE) filter.mouseReportStarted();
      checkKeyOfFunctionKey(code);
    } else if (byte == kEndOfWaitingMark) {
      bytes.remove_prefix(1);
      endOfWaiting();
    } else if (const std::optional<char32_t> character = nextCharacter(bytes)) {
      taken.push_back(*character);
      filter.take(*character, typed);
      keep();
    }
  }
  endOfWaiting();
  FUZZ_CHECK(isSubsequence(allTyped, taken), "the filter made up or reordered characters");
  // Whatever state the input left, plain typing comes through again.
  bool through = false;
  for (int i = 0; i < 200 && !through; ++i) {
    filter.take(U'a', typed);
    through = !typed.empty();
    keep();
  }
  FUZZ_CHECK(through, "200 plain letters swallowed after the input");
  return 0;
}
