/*
 * Checks the to-hit number through the text it leaves in the reach field.
 */
#include "rules/to_hit.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(ToHit, EightLessMeleeLevelAndDexterityModifierAfterTheReach) {
  struct Case {
    float meleeLevel;
    float dexterity;
    const char* reach;
  };
  // The last case goes below zero, 8 - 6 - 5 = -3, and its minus sign takes the place of the
  // blank.
  const Case cases[] = {{0, 8, "C 8+"}, {2, 12, "C 4+"}, {0, 0.5f, "C 11+"}, {6, 21, "C-3+"}};
  for (const Case& c : cases) {
    CreatureRecord creature{.dexterity = c.dexterity, .reach = "C", .meleeLevel = c.meleeLevel};
    appendToHit(creature);
    EXPECT_EQ(creature.reach, c.reach) << c.meleeLevel << " " << c.dexterity;
  }
}

}  // namespace
}  // namespace bestiary
