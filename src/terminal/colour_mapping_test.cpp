/*
 * Checks nearestTerminalColour() against the curses colour numbers it should give for palette
 * colours, with the terminal's colour count passed as an argument so that no curses session is
 * needed.
 */
#include "terminal/colour_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace bestiary {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

TEST(ColourMapping, WhiteIsBrightWhiteWhereTheTerminalHasIt) {
  EXPECT_EQ(nearestTerminalColour(kWhite, 256), COLOR_WHITE + 8);
  EXPECT_EQ(nearestTerminalColour(kWhite, 16), COLOR_WHITE + 8);
  EXPECT_EQ(nearestTerminalColour(kWhite, 8), COLOR_WHITE);
}

TEST(ColourMapping, OtherColoursGoToTheNearestStandardOne) {
  EXPECT_EQ(nearestTerminalColour(kBlack, 256), COLOR_BLACK);
  EXPECT_EQ(nearestTerminalColour(0xFF0000AA, 256), COLOR_BLUE);
  EXPECT_EQ(nearestTerminalColour(0xFFAA5500, 16), COLOR_YELLOW);  // brown
  EXPECT_EQ(nearestTerminalColour(0xFFAAAAAA, 16), COLOR_WHITE);
  // The same light blue has a bright counterpart only with 16 colours; with 8 it falls back to
  // plain blue.
  EXPECT_EQ(nearestTerminalColour(0xFF5555FF, 16), COLOR_BLUE + 8);
  EXPECT_EQ(nearestTerminalColour(0xFF5555FF, 8), COLOR_BLUE);
  EXPECT_EQ(nearestTerminalColour(0x00F00000, 8), COLOR_RED);  // alpha plays no part
}

}  // namespace
}  // namespace bestiary
