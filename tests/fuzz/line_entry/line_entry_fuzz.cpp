// Any keys typed into a line entry: the first byte chooses a number entry
// (even) or a text entry (odd); each later byte is a key, a 0 byte and the
// next one a key without a character, and Enter ends the entry once the
// keys run out. The entry always ends; what it gives is what its echo shows:
// a number entry the nearest float of the number shown (and never beyond
// the float range), a text entry the text shown without its quotes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_entry.h"
#include "test_fuzz_check.h"

namespace bestiary {
namespace {

constexpr int kPromptColumns = 3;
// An entry holds 255 characters; more keys than this only repeat what
// Backspace and refusals already do, and slow every run.
constexpr std::size_t kMostKeys = 1024;

// Keys from the input, then Enter for ever.
class FuzzedKeys : public ConsolePort {
 public:
  explicit FuzzedKeys(std::string_view keys) : keys_(keys) {}

  void awaitKeys(const TextScreen&, KeyQueue& keys) override {
    if (keys_.empty()) {
      keys.push(Key{'\r', 0});
      return;
    }
    Key key{static_cast<std::uint8_t>(keys_[0]), 0};
    keys_.remove_prefix(1);
    if (key.code == 0 && !keys_.empty()) {
      key.scan = static_cast<std::uint8_t>(keys_[0]);
      keys_.remove_prefix(1);
    }
    keys.push(key);
  }
  void pause(const TextScreen&, std::chrono::milliseconds) override {}
  bool confirmContinue(const TextScreen&, int, std::string_view, std::string_view) override { return true; }

 private:
  std::string_view keys_;
};

// The echo after the prompt: the rows from the first, run together.
std::string echoOf(const TextScreen& screen) {
  std::string rows;
  for (int row = 1; row <= 5; ++row) rows += screen.rowText(row);
  return rows.substr(kPromptColumns);
}

// The number an entry shows, read by the C library: decimal, or &H / &O
// with the digits after it.
float numberShown(const std::string& entry) {
  if (entry.empty()) return 0;
  if (entry[0] != '&') return std::strtof(entry.c_str(), nullptr);
  const std::string digits = entry.substr(std::min<std::size_t>(2, entry.size()));
  if (digits.empty()) return 0;
  const int base = entry[1] == 'H' || entry[1] == 'h' ? 16 : 8;
  return static_cast<float>(std::strtoull(digits.c_str(), nullptr, base));
}

void checkNumberEntry(Console& console) {
  const float value = readNumberLine(console);
  const std::string echo = echoOf(console.screen());
  const std::string entry = echo.substr(0, echo.find(' '));
  FUZZ_CHECK(std::isfinite(value), entry);
  FUZZ_CHECK(isValidNumberEntry(entry), entry);
  // Octal digits past 64 bits are beyond the C library's whole numbers.
  const bool longOctal = entry.size() > 23 && entry[0] == '&';
  if (!longOctal) {
    FUZZ_CHECK(value == numberShown(entry),
               entry + " gave " + std::to_string(value) + ", not " + std::to_string(numberShown(entry)));
  }
}

void checkTextEntry(Console& console) {
  const std::string text = readTextLine(console);
  const std::string echo = echoOf(console.screen());
  FUZZ_CHECK(text.size() <= 255, text);
  if (echo[0] == '"') {
    FUZZ_CHECK(echo.compare(1, text.size(), text) == 0, echo + " gave " + text);
    const char after = echo[1 + text.size()];
    FUZZ_CHECK(after == '"' || after == ' ', echo + " gave " + text);
  } else {
    FUZZ_CHECK(echo.compare(0, text.size(), text) == 0 && echo[text.size()] == ' ', echo + " gave " + text);
    FUZZ_CHECK(isValidTextEntry(text), text);
  }
}

}  // namespace
}  // namespace bestiary

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bestiary;
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Whole texts are judged as entries too, where no key could refuse them.
  (void)isValidNumberEntry(std::string(bytes.substr(1)));
  (void)isValidTextEntry(std::string(bytes.substr(1)));
  FuzzedKeys keys(bytes.substr(1, kMostKeys));
  Console console(keys);
  console.screen().clearScreen();
  console.screen().writeScreen(" ? ", false);
  if (bytes[0] % 2 == 0) {
    checkNumberEntry(console);
  } else {
    checkTextEntry(console);
  }
  return 0;
}
