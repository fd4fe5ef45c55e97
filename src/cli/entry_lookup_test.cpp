/*
 * Tries findEntry on a small table built in memory, where Wolf and Wolfhound share a beginning and
 * one name ends in a blank.
 */
#include "cli/entry_lookup.h"

#include <gtest/gtest.h>

#include "cli/usage_error.h"

namespace bestiary::cli {
namespace {

// Entries count from 1, so names[0] becomes entry 1; creatureCount is what bounds the search.
CreatureTable tableOf(const std::vector<std::string>& names) {
  CreatureTable table;
  for (std::size_t i = 0; i < names.size(); ++i) table.at(static_cast<float>(i + 1)).name = names[i];
  table.creatureCount = static_cast<float>(names.size());
  return table;
}

TEST(EntryLookup, NumbersNamesAndBeginnings) {
  const CreatureTable table = tableOf({"Wolf", "Wolfhound", "Heavy Warhorse ", "Bear"});
  const std::pair<const char*, int> cases[] = {
      {"1", 1}, {"4", 4}, {"wolf", 1}, {"WOLFH", 2}, {"heavy warhorse", 3}, {"he", 3}, {"b", 4},
  };
  for (const auto& [entry, expected] : cases) EXPECT_EQ(findEntry(table, entry, 3), expected) << entry;
  // "wo" begins two names, "5" is past the last entry.
  EXPECT_THROW(findEntry(table, "wo", 3), UsageError);
  EXPECT_THROW(findEntry(table, "5", 3), UsageError);
  EXPECT_THROW(findEntry(table, "", 3), UsageError);
  EXPECT_THROW(findEntry(table, "cat", 3), UsageError);
  EXPECT_EQ(shownName(table.at(3)), "Heavy Warhorse");
}

}  // namespace
}  // namespace bestiary::cli
