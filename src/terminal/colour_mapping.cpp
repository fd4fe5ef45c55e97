/*
 * Maps an ARGB colour to the terminal colour number at the smallest squared distance in red, green
 * and blue. The number is an index into the table, so the order of the table must match the
 * terminal's numbering.
 */
#include "terminal/colour_mapping.h"

#include <array>
#include <limits>

namespace bestiary {

namespace {

struct Rgb {
  int red;
  int green;
  int blue;
};

// What the terminal colours usually look like, in curses order (black, red,
// green, yellow, blue, magenta, cyan, white, then the bright ones).
constexpr std::array<Rgb, 16> kTerminalColours{{
    {0, 0, 0},
    {170, 0, 0},
    {0, 170, 0},
    {170, 85, 0},
    {0, 0, 170},
    {170, 0, 170},
    {0, 170, 170},
    {170, 170, 170},
    {85, 85, 85},
    {255, 85, 85},
    {85, 255, 85},
    {255, 255, 85},
    {85, 85, 255},
    {255, 85, 255},
    {85, 255, 255},
    {255, 255, 255},
}};

// The squares order distances just as their roots would, and the largest, 3 x 255 x 255 = 195075,
// fits an int.
int squaredDistance(const Rgb& a, const Rgb& b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

}  // namespace

int nearestTerminalColour(std::uint32_t argb, int terminalColours) {
  // The alpha byte is ignored.
  const Rgb wanted{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                   static_cast<int>(argb & 0xFF)};
  // Terminals with fewer than 16 colours get the first eight, without the bright ones.
  const int candidates = terminalColours >= 16 ? 16 : 8;
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int colour = 0; colour < candidates; ++colour) {
    const int distance = squaredDistance(wanted, kTerminalColours[colour]);
    // On a tie the lower number stays.
    if (distance < bestDistance) {
      best = colour;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace bestiary
