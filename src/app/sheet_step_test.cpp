#include "app/sheet_step.h"

#include <gtest/gtest.h>

#include "app/browse.h"
#include "app/test_session.h"

namespace bestiary {
namespace {

using testing::TestSession;

const std::string kIndent(15, ' ');

bool showsSheetOf(const TestSession& session, const std::string& name) {
  return session.row(1).find(name + " - ") != std::string::npos;
}

TEST(SheetStep, PromptOffersRerollOnlyWhileStrengthIsBelowItsMaximum) {
  TestSession rolled;
  rolled.run("2\r1\r");
  EXPECT_EQ(rolled.row(24), kIndent + " (SPACE) Reroll     (P) Export as DOC");

  TestSession fixed;
  fixed.run("5\r10\r");
  ASSERT_TRUE(showsSheetOf(fixed, "Tarasque"));
  EXPECT_EQ(fixed.row(24), kIndent + "(P) Export as DOC");
}

TEST(SheetStep, SpaceRerollsInPlaceButLeavesASheetWithoutReroll) {
  TestSession first;
  first.run("2\r1\r");
  TestSession rolled;
  rolled.run("2\r1\r ");
  EXPECT_TRUE(showsSheetOf(rolled, "Allosaurus"));
  // The same creature with new strength, hit points and weight.
  EXPECT_NE(rolled.row(3), first.row(3));
  EXPECT_NE(rolled.row(5), first.row(5));

  TestSession fixed;
  fixed.run("5\r10\r ");
  EXPECT_EQ(fixed.row(1), " FANTASY ANIMALS");
}

TEST(SheetStep, OtherKeysLeaveTheSheetForTheIndex) {
  for (const char* keys : {"2\r1\rx", "2\r1\r\x1b", "2\r1\r\r"}) {
    TestSession session;
    session.run(keys);
    EXPECT_EQ(session.row(1), " DINOSAURS") << keys;
  }
}

TEST(SheetStep, KeysWithoutACharacterLeaveTheSheet) {
  TestSession session;
  session.port().type("2\r1\r");
  session.port().press(Key{0, scan::kF1});
  session.run("");
  EXPECT_EQ(session.row(1), " DINOSAURS");
}

TEST(SheetStep, LowerCaseRRestarts) {
  TestSession session;
  session.run("2\r1\rr");
  EXPECT_EQ(session.row(2), kIndent + " Q U O R V A N E  Bestiary");
}

// The sheet shown after typing the keys, in a fresh session.
bool showsAfter(const std::string& keys, const std::string& name) {
  TestSession session;
  session.run(keys);
  return showsSheetOf(session, name);
}

TEST(Browse, LetterOnAnIndexSheetHandsTheNextChoiceToTheBrowse) {
  TestSession session;
  session.run("3\r1\rL");
  EXPECT_EQ(session.row(1), " EARTH ANIMALS");
  EXPECT_TRUE(showsAfter("3\r1\rL1\r", "Leopard"));
  EXPECT_TRUE(showsAfter("3\r1\rL1\r.", "Lion"));
  // No creature begins with M, N or O: after Lion come the P creatures.
  EXPECT_TRUE(showsAfter("3\r1\rL1\r..", "Polar Bear"));
}

TEST(Browse, ChosenCreatureWithTheLetterIsShownDirectly) {
  EXPECT_TRUE(showsAfter("3\r1\rL37\r", "Lion"));
  TestSession session;
  session.run("3\r1\rL37\r.");
  EXPECT_EQ(session.row(1), " EARTH ANIMALS");
}

TEST(Browse, JumpInTheBrowseFindsTheFirstCreatureWithTheLetter) {
  EXPECT_TRUE(showsAfter("3\r1\rL1\rW", "Wild Boar"));
  EXPECT_TRUE(showsAfter("3\r1\rL1\rWC", "Camel"));
}

TEST(Browse, LetterWithoutACreatureShowsTheFirstOfTheBrowse) {
  EXPECT_TRUE(showsAfter("3\r1\rL1\rZ", "Alligator"));
}

TEST(Browse, PassesRunWithoutEnd) {
  // Space 1889 in browse order: Green Koko, Roogie, Ruumet Breehr, Steppe Tiger.
  EXPECT_TRUE(showsAfter("6\r2\rG2\r", "Green Koko"));
  EXPECT_TRUE(showsAfter("6\r2\rG2\r...", "Steppe Tiger"));
  EXPECT_TRUE(showsAfter("6\r2\rG2\r....", "Green Koko"));
  EXPECT_TRUE(showsAfter("6\r2\rG2\r.....", "Roogie"));
}

TEST(Browse, NextInBrowseWalksInitialsThenEntries) {
  CreatureTable table;
  table.at(1).name = "Bear";
  table.at(2).name = "ant";
  table.at(3).name = "Ape";
  table.at(4).name = "7up";
  EXPECT_EQ(nextInBrowse(table, 4, {0, 55}), (BrowsePosition{4, 55}));
  EXPECT_EQ(nextInBrowse(table, 4, {4, 55}), (BrowsePosition{3, 65}));
  EXPECT_EQ(nextInBrowse(table, 4, {3, 65}), (BrowsePosition{1, 66}));
  EXPECT_EQ(nextInBrowse(table, 4, {1, 66}), std::nullopt);
}

// A letter on an encounter sheet steps to the next animal like any other key;
// a jump would skip animals until one's name begins with the letter.
TEST(EntryZeroSheets, LettersStepOnInsteadOfJumping) {
  TestSession letters;
  letters.run("7\r5\rLLL");
  TestSession dots;
  dots.run("7\r5\r...");
  EXPECT_NE(dots.row(1).find(" - "), std::string::npos);
  EXPECT_EQ(letters.screen(), dots.screen());
}

}  // namespace
}  // namespace bestiary
