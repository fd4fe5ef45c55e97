#pragma once

#include <optional>

#include "console/key_queue.h"

namespace bestiary {

// The key a curses function-key code stands for: cursor and function keys as
// code 0 and their PC scan code, the keypad's Enter and Backspace as their
// character codes. Keys the program has no use for still give a key (code 0,
// scan 0) so that they step on like any other key. Nothing for the events
// that are no key press (resize, mouse).
std::optional<Key> keyOfFunctionKey(int cursesKeyCode);

// The key a typed character stands for: DEL and ^H are Backspace (8), line
// feed and carriage return are Enter (13), other characters are their code
// page 437 code. Nothing for a character the code page does not have.
std::optional<Key> keyOfCharacter(char32_t character);

}  // namespace bestiary
