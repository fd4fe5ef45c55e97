/*
 * Checks that drawing on from a kept place gives the same animals as drawing from the first, and
 * that the cache stays within its budget. The first test compares whole sheets as JSON; the second
 * sends many more values through the cache than fit.
 */
#include "web/drawn_animals.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"
#include "formats/output_format.h"
#include "formats/sheet_writing.h"

namespace bestiary::web {
namespace {

// A sheet as JSON: every value it holds, its origin included.
std::string json(const std::optional<Sheet>& sheet) {
  if (!sheet) return "none";
  std::string text;
  writeSheet(*outputFormatNamed("json"), *sheet, StreamOptions{}, [&text](std::string_view bytes) { text += bytes; });
  return text;
}

TEST(DrawnAnimalsCache, AnAnimalDrawnOnFromAKeptPlaceIsTheOneDrawnFromTheFirst) {
  constexpr int kSeed = 3;
  constexpr int kHabitat = 5;
  DrawnAnimalsCache cache(1 << 20);
  int starts = 0;
  const auto start = [&] {
    ++starts;
    return DrawnAnimals{habitatBegun(kHabitat, startUpDice(StartSeed(kSeed)).random)};
  };
  // Either side of the kept places, far on, and back.
  for (const long place : {1L, 7L, 8L, 9L, 16L, 17L, 41L, 3L}) {
    for (const int rerolls : {0, 2}) {
      RandomGenerator fromStart = startUpDice(StartSeed(kSeed)).random;
      const std::optional<Sheet> expected = animalSheet(kHabitat, place, rerolls, fromStart);
      const std::shared_ptr<const DrawnAnimals> drawn = cache.before(kSeed, kHabitat, place, start);
      // For place 8 the block is (8 - 1) / 2 = 3, drawn up to place 6: still short of 8, so the
      // animal itself remains to be drawn, and no more than kApart behind.
      EXPECT_LT(drawn->state.animals->place(), place);
      EXPECT_GE(drawn->state.animals->place(), place - DrawnAnimalsCache::kApart);
      EXPECT_EQ(json(animalSheetFrom(drawn->state, place, rerolls)), json(expected))
          << "place " << place << ", rerolls " << rerolls;
    }
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(cache.keptCount(), 21u);  // drawn to every other place, from 0 to 40
  // Another seed or habitat starts on its own.
  cache.before(kSeed + 1, kHabitat, 1, start);
  // The habitat is part of the key as well as the seed, so these two requests call start once
  // each.
  cache.before(kSeed, kHabitat + 1, 1, start);
  EXPECT_EQ(starts, 3);
}

TEST(DrawnAnimalsCache, KeepsNoMoreThanItsBudget) {
  const auto start = [] { return DrawnAnimals{habitatBegun(2, startUpDice(StartSeed(1)).random)}; };
  const std::size_t one = memoryOf(start());
  DrawnAnimalsCache cache(3 * one);
  // Place 200 needs blocks 0 to 99, a hundred values through room for about three.
  cache.before(1, 2, 200, start);
  EXPECT_LE(cache.keptBytes(), 3 * one);
  EXPECT_LE(cache.keptCount(), 3u);
}

}  // namespace
}  // namespace bestiary::web
