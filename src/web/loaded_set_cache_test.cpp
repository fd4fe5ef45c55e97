#include "web/loaded_set_cache.h"

#include <gtest/gtest.h>

namespace bestiary::web {
namespace {

LoadedCreatures madeWith(const std::string& description, int* count) {
  ++*count;
  auto table = std::make_unique<CreatureTable>();
  table->at(1).description = description;
  return {std::move(table), {}};
}

TEST(LoadedSetCache, MakesEachSetOnceAndDropsTheLeastRecentlyUsedPastItsBudget) {
  const std::size_t one = [] { int ignored = 0; return memoryOf(madeWith(std::string(1000, 'x'), &ignored)); }();
  LoadedSetCache cache(2 * one + one / 2);  // room for two
  int made = 0;
  const auto get = [&](int set, int seed) {
    return cache.get(set, seed, [&] { return madeWith(std::string(1000, 'x'), &made); });
  };
  const auto first = get(1, 7);
  EXPECT_EQ(get(1, 7), first);
  EXPECT_EQ(made, 1);
  get(2, 7);
  get(1, 7);  // now the most recent
  get(1, 8);  // drops set 2 of seed 7
  EXPECT_EQ(made, 3);
  EXPECT_EQ(cache.keptSets(), 2u);
  EXPECT_LE(cache.keptBytes(), 2 * one + one / 2);
  EXPECT_EQ(get(1, 7), first);
  EXPECT_EQ(made, 3);
  get(2, 7);
  EXPECT_EQ(made, 4);
  // A set larger than the whole budget is handed out, not kept.
  LoadedSetCache tiny(10);
  EXPECT_NE(tiny.get(1, 1, [&] { return madeWith("", &made); }), nullptr);
  EXPECT_EQ(tiny.keptSets(), 0u);
}

}  // namespace
}  // namespace bestiary::web
