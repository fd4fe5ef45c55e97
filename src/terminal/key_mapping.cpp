#include "terminal/key_mapping.h"

#include <curses.h>

#include <array>

#include "text/cp437.h"

namespace bestiary {

namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;

Key scanKey(std::uint8_t scanCode) { return Key{0, scanCode}; }

// PC scan code of curses function key n (F1 is 1), or 0 when the PC keyboard
// has no such key: F1-F10, shifted (curses F13-F22), with Ctrl (F25-F34),
// and F11/F12.
std::uint8_t functionKeyScan(int n) {
  if (n >= 1 && n <= 10) return static_cast<std::uint8_t>(scan::kF1 + n - 1);
  if (n >= 13 && n <= 22) return static_cast<std::uint8_t>(84 + n - 13);
  if (n >= 25 && n <= 34) return static_cast<std::uint8_t>(94 + n - 25);
  if (n == 11) return 133;
  if (n == 12) return 134;
  return 0;
}

}  // namespace

std::optional<Key> keyOfFunctionKey(int cursesKeyCode) {
  switch (cursesKeyCode) {
    case KEY_RESIZE:
    case KEY_MOUSE:
      return std::nullopt;
    case KEY_BACKSPACE:
      return Key{kBackspace, 0};
    case KEY_ENTER:
      return Key{kEnter, 0};
    case KEY_HOME:
    case KEY_A1:
      return scanKey(scan::kHome);
    case KEY_UP:
      return scanKey(scan::kUp);
    case KEY_PPAGE:
    case KEY_A3:
      return scanKey(scan::kPageUp);
    case KEY_LEFT:
      return scanKey(scan::kLeft);
    case KEY_B2:
      return scanKey(76);
    case KEY_RIGHT:
      return scanKey(scan::kRight);
    case KEY_END:
    case KEY_C1:
      return scanKey(scan::kEnd);
    case KEY_DOWN:
      return scanKey(scan::kDown);
    case KEY_NPAGE:
    case KEY_C3:
      return scanKey(scan::kPageDown);
    case KEY_IC:
      return scanKey(scan::kInsert);
    case KEY_DC:
      return scanKey(scan::kDelete);
    case KEY_BTAB:
      return scanKey(15);
    default:
      break;
  }
  if (cursesKeyCode >= KEY_F0 && cursesKeyCode <= KEY_F(63)) {
    return scanKey(functionKeyScan(cursesKeyCode - KEY_F0));
  }
  return scanKey(0);
}

std::optional<Key> keyOfCharacter(char32_t character) {
  switch (character) {
    case 0:
      return scanKey(3);  // Ctrl-@ arrives on a PC as code 0, scan 3
    case 8:
    case 127:
      return Key{kBackspace, 0};
    case 10:
    case 13:
      return Key{kEnter, 0};
    default:
      break;
  }
  if (character < 128) return Key{static_cast<std::uint8_t>(character), 0};
  // Upper half of the code page: look the glyph up once.
  static const std::array<char32_t, 128> upperHalf = [] {
    std::array<char32_t, 128> glyphs{};
    for (int code = 128; code < 256; ++code) glyphs[code - 128] = unicodeOf(static_cast<unsigned char>(code));
    return glyphs;
  }();
  for (int index = 0; index < 128; ++index) {
    if (upperHalf[index] == character) return Key{static_cast<std::uint8_t>(128 + index), 0};
  }
  return std::nullopt;
}

}  // namespace bestiary
