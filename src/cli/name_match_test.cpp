#include "cli/name_match.h"

#include <gtest/gtest.h>

namespace bestiary::cli {
namespace {

using Indexes = std::vector<std::size_t>;

const std::vector<std::string> kHabitats = {
    "Tropical Forest, Jungle", "Polar Forest, Taiga", "Polar Plains, Tundra", "Deep Ocean", "Ocean Bottom",
    "Glacier, Ice Cap",
};

TEST(NameMatch, WholeTitlesThenWholeWordsThenBeginnings) {
  const std::vector<std::string> sets = {"Dinosaurs", "Earth Animals", "Mythical Animals", "Earth", "Space 1889"};
  const std::pair<const char*, Indexes> cases[] = {
      {"dinosaurs", {0}}, {"DINO", {0}}, {"earth", {3}},  // a whole title wins over a beginning
      {"earth an", {1}},  {"myth", {2}}, {"anim", {1, 2}}, {"animals", {1, 2}},
      {"ea", {1, 3}},     {"18", {4}},   {"cat", {}},      {"", {}},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(titlesFitting(sets, name), expected) << name;

  const std::pair<const char*, Indexes> habitatCases[] = {
      {"tundra", {2}}, {"polar", {1, 2}}, {"polar pl", {2}}, {"forest", {0, 1}}, {"taiga", {1}},
      // A whole word wins over a word that only begins so.
      {"ocean", {3, 4}}, {"bottom", {4}}, {"ice", {5}}, {"cap", {5}}, {"jungle,", {}},
  };
  for (const auto& [name, expected] : habitatCases) EXPECT_EQ(titlesFitting(kHabitats, name), expected) << name;
}

TEST(NameMatch, TyposGetTheNearestTitles) {
  const std::vector<std::string> names = {"Allosaurus", "Tyrannosaurus Rex", "Triceratops", "Wolf", "Wolverine"};
  const std::pair<const char*, Indexes> cases[] = {
      {"alosaurus", {0}},       // a letter dropped
      {"tyranosaur", {1}},      // a dropped letter in a beginning
      {"tricreatops", {2}},     // two letters swapped
      {"rx", {}},               // too short to guess from
      {"wlf", {3}},             // one edit away from Wolf's beginning, two from Wolverine's
      {"pterodactyl", {}},      // nothing near
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(nearestTitles(names, name), expected) << name;
  EXPECT_EQ(nearestTitles(names, std::string(1000, 'a')), Indexes{});
  EXPECT_EQ(didYouMean({}), "");
  EXPECT_EQ(didYouMean({"Wolf"}), "did you mean Wolf? ");
  EXPECT_EQ(didYouMean({"A", "B", "C"}), "did you mean A, B or C? ");
}

TEST(NameMatch, NamingWordsAreTheWordsThatPickTheirTitleAlone) {
  EXPECT_EQ(namingWords(kHabitats, 0), (std::vector<std::string>{"tropical", "jungle"}));
  EXPECT_EQ(namingWords(kHabitats, 1), (std::vector<std::string>{"taiga"}));
  EXPECT_EQ(namingWords(kHabitats, 3), (std::vector<std::string>{"deep"}));
  EXPECT_EQ(namingWords({"Space 1889", "Perry Rhodan"}, 0), (std::vector<std::string>{"space"}));
}

}  // namespace
}  // namespace bestiary::cli
