#include <gtest/gtest.h>

#include <string>

#include "app/test_session.h"
#include "core/encounter_sheets.h"
#include "formats/encounter_table.h"
#include "sources/test_fixed_clock.h"
#include "text/cp437.h"

// The habitat encounter table against the encounter loop of the program itself.

namespace bestiary {
namespace {

using testing::TestSession;

RandomGenerator atNoon() {
  RandomGenerator random;
  random.seedFromTime(timeOfDay(testing::FixedClock(43200)));
  return random;
}

TEST(EncounterTable, RowsAreTheFirstElevenAnimalsOfTheLoop) {
  RandomGenerator random = atNoon();
  const EncounterTable table = encounterTableOf(encounterTableSheets(12, random), std::nullopt);
  ASSERT_EQ(table.rows.size(), 11u);
  EXPECT_EQ(table.habitat, "Shoreline, Coast");
  std::string keys = "7\r12\r";
  for (const EncounterTableRow& row : table.rows) {
    TestSession session;
    session.run(keys);
    // The centred title: blanks, then the title (a name may begin with one).
    const std::string shown = session.row(1);
    const std::string title = utf8Of(row.sheet.title);
    ASSERT_GT(shown.size(), title.size()) << "roll " << row.roll;
    EXPECT_EQ(shown.substr(shown.size() - title.size()), title) << "roll " << row.roll;
    EXPECT_EQ(shown.find_first_not_of(' ') >= shown.size() - title.size(), true) << shown;
    keys += "\r";  // any key but SPACE, P, Q and R brings the next animal
  }
  EXPECT_EQ(table.rows.front().roll, 2);
  EXPECT_EQ(table.rows.back().roll, 12);
}

}  // namespace
}  // namespace bestiary
