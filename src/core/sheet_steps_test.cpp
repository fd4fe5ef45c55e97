#include "core/sheet_steps.h"

#include <gtest/gtest.h>

#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"

namespace bestiary {
namespace {

// A set of two: entry 1 has a strength range, entry 2 none.
SheetState twoCreatures() {
  auto table = std::make_shared<CreatureTable>();
  table->creatureCount = 2;
  table->at(1) = {.name = "Boar", .strength = 10, .strengthMax = 14, .strengthMin = 10, .hitPoints = 9,
                  .hitPointsMax = 12, .hitPointsMin = 8, .weight = 90, .weightMax = 120, .weightMin = 80, .legs = 4};
  table->at(2) = {.name = "Stone", .strength = 12, .strengthMax = 12, .hitPoints = 9, .weight = 90, .legs = 0};
  SheetState state;
  state.random = startUpDice(StartSeed{42}).random;
  state.loaded = std::move(table);
  state.modeLetter = "A";
  return state;
}

TEST(SheetSteps, SpaceOnACreatureWithoutARangeIsRefusedAndChangesNothing) {
  SheetState state = twoCreatures();
  ASSERT_TRUE(applyStep(state, step::Entry{2}));
  const std::uint32_t dice = state.random.state();
  EXPECT_FALSE(applyStep(state, step::Reroll{}));
  EXPECT_EQ(state.random.state(), dice);
  EXPECT_EQ(state.rerolls, 0);
  EXPECT_FALSE(sheetAfter(twoCreatures(), StepPath{step::Entry{2}, step::Reroll{}}));
}

TEST(SheetSteps, AnEntryKeepsWhatSpaceDidToItWhenShownAgain) {
  SheetState state = twoCreatures();
  for (const SheetStep& taken : StepPath{step::Entry{1}, step::Reroll{}}) ASSERT_TRUE(applyStep(state, taken));
  const float rolled = shownCreature(state).strength;
  EXPECT_NE(rolled, 10);
  EXPECT_EQ(loadedSet(state).at(1).strength, 10);  // the set as loaded stays
  const std::uint32_t dice = state.random.state();
  EXPECT_NE(dice, twoCreatures().random.state());
  // Another entry and back: no dice drawn, the rolled creature shown, its
  // presses of SPACE counted afresh.
  ASSERT_TRUE(applyStep(state, step::Entry{2}));
  ASSERT_TRUE(applyStep(state, step::Entry{1}));
  EXPECT_EQ(state.random.state(), dice);
  EXPECT_EQ(shownCreature(state).strength, rolled);
  EXPECT_EQ(shownSheet(state).origin.rerolls, 0);
}

// The replays the command line and the web use are the steps from the start.
TEST(SheetSteps, ReplaysAreThePathFromStartUp) {
  const StepPath animal = {step::StartUp{321}, step::Habitat{5}, step::NextAnimal{}, step::NextAnimal{},
                           step::Reroll{}};
  RandomGenerator random = startUpDice(StartSeed{321}).random;
  const std::optional<Sheet> replayed = animalSheet(5, 2, 1, random);
  const std::optional<Sheet> folded = sheetAfterPath(animal);
  ASSERT_TRUE(replayed && folded);
  EXPECT_EQ(folded->title, replayed->title);
  EXPECT_EQ(folded->origin.entry, 2);
  EXPECT_EQ(folded->origin.rerolls, 1);
  ASSERT_TRUE(folded->animal && replayed->animal);
  EXPECT_EQ(folded->animal->type, replayed->animal->type);
  EXPECT_EQ(pathText(animal), "start-up 321, habitat 5, next animal, next animal, SPACE");
}

// The path a session keeps while keys come: repeats counted, an entry left
// without SPACE dropped; the shorter path gives the same sheet.
TEST(SheetSteps, AppendedStepsKeepThePathShortAndItsSheetTheSame) {
  const StepPath taken = {step::StartUp{42}, step::LoadSet{2},  step::Entry{1}, step::Entry{3},
                          step::Reroll{},    step::Reroll{},    step::Entry{5}, step::Entry{3},
                          step::Reroll{}};
  StepPath kept;
  for (const SheetStep& one : taken) appendStep(kept, one);
  EXPECT_EQ(pathText(kept), "start-up 42, set 2, entry 3, SPACE x2, entry 3, SPACE");
  const std::optional<Sheet> fromKept = sheetAfterPath(kept);
  const std::optional<Sheet> fromTaken = sheetAfterPath(taken);
  ASSERT_TRUE(fromKept && fromTaken);
  EXPECT_EQ(fromKept->title, fromTaken->title);
  EXPECT_EQ(fromKept->origin.rerolls, 1);  // since the entry last came
  EXPECT_EQ(fromTaken->origin.rerolls, 1);

  StepPath animals;
  for (const SheetStep& one : StepPath{step::Habitat{5}, step::NextAnimal{}, step::NextAnimal{}, step::Reroll{}}) {
    appendStep(animals, one);
  }
  EXPECT_EQ(pathText(animals), "habitat 5, next animal x2, SPACE");
}

}  // namespace
}  // namespace bestiary
