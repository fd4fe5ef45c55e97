/*
 * Plays key scripts through whole sessions and reads back the screen, to check that menu choice 7
 * rejects an empty habitat and keeps producing animals.
 */
#include "app/encounter_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/test_session.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "encounter/test_encounter_fixtures.h"

namespace bestiary {
namespace {

using testing::TestSession;

const std::string kIndent(15, ' ');
const std::string kMenuTitle = kIndent + " Q U O R V A N E  Bestiary";

bool screenHas(const std::vector<std::string>& screen, const std::string& text) {
  return std::any_of(screen.begin(), screen.end(),
                     [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

// Both 0 and a bare Enter must lead back to the menu title, not to a sheet.
TEST(Encounters, HabitatZeroOrEmptyRestarts) {
  for (const char* keys : {"7\r0\r", "7\r\r"}) {
    TestSession session;
    session.run(keys);
    EXPECT_EQ(session.row(2), kMenuTitle) << keys;
  }
}

TEST(Encounters, AnimalsOfTheChosenHabitatFollowEachOther) {
  TestSession session;
  session.run("7\r5\r");
  EXPECT_TRUE(screenHas(session.screen(), "Enc.: 8-  *  Habitat: Grassland, Savanna  *  Social : "));
  TestSession next;
  // The one key more, a full stop, asks for the next animal, so the title row must differ from the
  // first session's.
  next.run("7\r5\r.");
  EXPECT_TRUE(screenHas(next.screen(), "Habitat: Grassland, Savanna"));
  EXPECT_NE(next.row(1), session.row(1));
}

}  // namespace
}  // namespace bestiary
