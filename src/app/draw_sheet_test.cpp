#include "app/draw_sheet.h"

#include <gtest/gtest.h>

#include "app/test_screen_catcher.h"
#include "sheet/creature_sheet.h"
#include "sheet/sheet_builder.h"

namespace bestiary {
namespace {

// Whatever the screen held before, it shows the sheet alone, as the sheet's
// printer writes it on a fresh screen, and waits at the bottom rule.
TEST(DrawSheet, DrawsTheSheetOnAClearedScreen) {
  const Sheet sheet = buildSheet({.name = "Wolf", .strength = 8.6f, .dexterity = 9, .intelligence = 3,
                                  .hitPoints = 10.4f, .move = 7, .damageDice = 1, .damageType = "cut",
                                  .reach = "C", .weight = 80, .legs = 4, .attackName = "1",
                                  .skills = "Tracking-14"},
                                 "A");
  TextScreen screen;
  screen.setPrintPosition(25, 1);
  screen.writeScreen("status line", false);
  screen.setPrintPosition(3, 10);
  screen.writeScreen("left over", false);
  drawSheet(screen, sheet);

  testing::ScreenCatcher fresh;
  printCreatureSheet(fresh, sheet);
  EXPECT_EQ(testing::screenRows(screen), fresh.lines());
  EXPECT_EQ(screen.row(), fresh.screen.row());
  EXPECT_TRUE(screen.lineEndPending());
}

}  // namespace
}  // namespace bestiary
