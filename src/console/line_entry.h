#pragma once

#include <string>

#include "console/console.h"

namespace bestiary {

// Line entry at the print position; the caller has already written the
// prompt. Echoes typed characters, refuses any key that would make the entry
// invalid for its target, handles Backspace and Tab, ends with Enter and a
// line end. At most 255 characters.

// A number entry: the nearest 32-bit float of the typed number; empty is 0.
float readNumberLine(Console& console);
// A text entry: as typed, without the quotes of a quoted entry.
std::string readTextLine(Console& console);

// Whether a text is a valid (possibly incomplete) number entry.
bool isValidNumberEntry(const std::string& entry);
// Whether a text is a valid (possibly incomplete) text entry.
bool isValidTextEntry(const std::string& entry);

}  // namespace bestiary
