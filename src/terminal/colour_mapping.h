#pragma once

#include <cstdint>

namespace bestiary {

// The terminal colour (curses colour number) nearest to a palette colour
// (0xAARRGGBB). A terminal with 16 colours or more also offers the bright
// ones (8-15), so pure white is bright white there and plain white (7) on an
// 8-colour terminal.
int nearestTerminalColour(std::uint32_t argb, int terminalColours);

}  // namespace bestiary
