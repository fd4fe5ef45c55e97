/*
 * Checks the printed habitat rows in full width, and where the print position ends up.
 */
#include "app/habitat_screen.h"

#include <gtest/gtest.h>

#include "catalogue/builtin_catalogue.h"

namespace bestiary {
namespace {

// Rows are 80 columns wide; a longer text would make the unsigned subtraction wrap round.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(HabitatScreen, ListsTheHabitatsUnderTheTitle) {
  TextScreen screen;
  // Row 1 must not keep this text, which shows that the screen is cleared first.
  screen.printText("left from the menu", true);
  printHabitatScreen(screen, builtinHabitatTable());
  EXPECT_EQ(screen.rowText(1), padded("  GURPS Traveller Animal Encounters from FIRST IN"));
  EXPECT_EQ(screen.rowText(2), padded(""));
  EXPECT_EQ(screen.rowText(3), padded("  1. Tropical Forest, Jungle"));
  EXPECT_EQ(screen.rowText(4), padded("  2. Temperate Forest, Woodland"));
  EXPECT_EQ(screen.rowText(12), padded(" 10. Glacier, Ice Cap"));
  EXPECT_EQ(screen.rowText(17), padded(" 15. Ocean Bottom"));
  EXPECT_EQ(screen.rowText(18), padded(""));
  // Title, blank row, 15 habitats and another blank row use up 18 rows.
  EXPECT_EQ(screen.row(), 19);
  EXPECT_EQ(screen.column(), 1);
}

}  // namespace
}  // namespace bestiary
