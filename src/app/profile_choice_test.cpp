/*
 * Runs menu choice 9 from scripted keys and checks its prompt, the sheet it leads to and the
 * restart after it.
 */
#include "app/profile_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "app/test_session.h"

namespace bestiary {
namespace {

using testing::TestSession;

const std::string kIndent(15, ' ');
const std::string kMenuTitle = kIndent + " Q U O R V A N E  Bestiary";

TEST(CharacterProfile, ShowsTheConvertedProfileWithoutRerollAndRestartsAfter) {
  TestSession session;
  session.run("9\r789a8b\r");
  EXPECT_NE(session.row(1).find("TRAVELLER UPP : 789a8b - ABCD00"), std::string::npos);
  EXPECT_EQ(session.row(24), kIndent + "(P) Export as DOC");
  TestSession leaving;
  // The blank after the last Return is typed on the sheet and leaves it; the title in row 2 shows
  // that the menu is back.
  leaving.run("9\r789a8b\r ");
  EXPECT_EQ(leaving.row(2), kMenuTitle);
}

TEST(CharacterProfile, PromptStandsBelowTheMenuEntry) {
  TestSession session;
  session.run("9\r");
  EXPECT_EQ(session.row(22), kIndent + " ? 9");
  EXPECT_EQ(session.row(23), "SDEIES?");
}

}  // namespace
}  // namespace bestiary
