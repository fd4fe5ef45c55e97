/*
 * Turns the text a user typed for a set into a set number and, for a user set, the set itself.
 * Numbers are tried first, then the titles of user sets, then the titles of all sets together; the
 * last step either finds exactly one title or throws a UsageError with candidates, suggestions or
 * the valid choices. The built-in lookup shares that last step but is given no user sets.
 */
#include "cli/set_lookup.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/menu_sets.h"
#include "cli/command_line.h"
#include "cli/name_match.h"
#include "cli/usage_error.h"
#include "sets/set_sources.h"
#include "sources/catalogue_reader.h"
#include "text/comma_list.h"
#include "text/cp437.h"

namespace bestiary::cli {

namespace {

// Every set a name may pick, built-in first: its number and title.
struct NumberedTitles {
  // The two vectors run in parallel. An index into them is not a set number: with two user sets,
  // index 2 is set 3, while index 7 is the second user set, kFirstUserSet + 1.
  std::vector<int> numbers;
  std::vector<std::string> titles;
};

NumberedTitles setTitles(const std::vector<UserSet>& userSets) {
  NumberedTitles sets;
  for (int set = 1; set <= kCatalogueSets; ++set) {
    sets.numbers.push_back(set);
    sets.titles.emplace_back(kMenuTitles[set - 1]);
  }
  for (std::size_t i = 0; i < userSets.size(); ++i) {
    sets.numbers.push_back(kFirstUserSet + static_cast<int>(i));
    // User titles are held in code page 437; they are converted so that matching and messages work
    // on UTF-8 throughout.
    sets.titles.push_back(utf8Of(userSets[i].title));
  }
  return sets;
}

std::vector<std::string> numbered(const NumberedTitles& sets, const std::vector<std::size_t>& indexes) {
  std::vector<std::string> names;
  for (const std::size_t index : indexes) names.push_back(std::to_string(sets.numbers[index]) + " " + sets.titles[index]);
  return names;
}

std::string choices(const NumberedTitles& sets, std::size_t userSetCount) {
  return "sets are " + setNumbersText(userSetCount) + ", or a title: " +
         commaList(sets.titles, [](const std::string& title) { return title; });
}

// The set a name fits among the sets given; UsageError when it fits several
// or none. `what` and `choiceText` word the refusal.
std::size_t setFitting(const std::string& text, const NumberedTitles& sets, const std::string& what,
                       const std::string& choiceText) {
  // Digits are not matched against titles: "1889" does not pick "Space 1889" but is refused as an
  // unknown number.
  const std::vector<std::size_t> fitting = isDigits(text) ? std::vector<std::size_t>() : titlesFitting(sets.titles, text);
  if (fitting.size() == 1) return fitting.front();
  if (fitting.size() > 1) {
    throw UsageError("\"" + text + "\" is ambiguous; it could be " +
                     commaList(numbered(sets, fitting), [](const std::string& name) { return name; }));
  }
  const std::vector<std::size_t> nearest = isDigits(text) ? std::vector<std::size_t>() : nearestTitles(sets.titles, text);
  // The list of sets shows the encounters as the seventh; they have commands of their own.
  const std::vector<std::string> encounters = {std::string(kMenuTitles[kEncounterChoice - 1])};
  // The encounters are not in the titles searched, so their number and title are tested
  // separately, just to add the hint to the refusal.
  const bool namesEncounters =
      text == std::to_string(kEncounterChoice) || (!isDigits(text) && !titlesFitting(encounters, text).empty());
  throw UsageError("no " + what + " \"" + text + "\"; " + didYouMean(numbered(sets, nearest)) + choiceText +
                   (namesEncounters ? " (set 7, the animal encounters: see habitats and encounter)" : ""));
}

}  // namespace

std::vector<UserSet> userSetsOf(const Invocation& invocation, std::ostream& warnings) {
  const std::vector<std::filesystem::path> paths(invocation.setPaths.begin(), invocation.setPaths.end());
  return loadUserSets(paths, invocation.environment.setDirectory, warnings);
}

ChosenSet chooseSet(const std::string& text, const std::vector<UserSet>& userSets) {
  // Without user sets this is kFirstUserSet - 1, which leaves the range tested below empty.
  const int lastUserSet = kFirstUserSet + static_cast<int>(userSets.size()) - 1;
  if (const std::optional<long> set = wholeNumberIn(text, 1, kCatalogueSets)) return {static_cast<int>(*set)};
  if (const std::optional<long> set = wholeNumberIn(text, kFirstUserSet, lastUserSet)) {
    // The result is given the address of an element, so userSets must outlive it and must not be
    // resized meanwhile.
    return {static_cast<int>(*set), &userSets[static_cast<std::size_t>(*set - kFirstUserSet)]};
  }
  const auto userSet = [&userSets](std::size_t index) {
    return ChosenSet{kFirstUserSet + static_cast<int>(index), &userSets[index]};
  };
  const std::string wanted = lowerCase(text);
  std::vector<std::size_t> beginning;
  // Empty text would count as a beginning of every title, so it skips this search.
  for (std::size_t i = 0; i < userSets.size() && !wanted.empty(); ++i) {
    const std::string title = lowerCase(utf8Of(userSets[i].title));
    // A whole title wins at once, even when it also begins another user set's title or an earlier
    // beginning was already noted.
    if (title == wanted) return userSet(i);
    if (title.compare(0, wanted.size(), wanted) == 0) beginning.push_back(i);
  }
  // Two or more beginnings decide nothing here; setFitting then looks through all titles and words
  // the refusal if it is still ambiguous.
  if (beginning.size() == 1) return userSet(beginning.front());
  const NumberedTitles sets = setTitles(userSets);
  const std::size_t index = setFitting(text, sets, "set", choices(sets, userSets.size()));
  const int number = sets.numbers[index];
  // Built-in sets go by number alone; a user set's number is turned back into its index in
  // userSets.
  return number <= kCatalogueSets ? ChosenSet{number} : userSet(static_cast<std::size_t>(number - kFirstUserSet));
}

int chooseBuiltInSet(const std::string& text) {
  if (const std::optional<long> set = wholeNumberIn(text, 1, kCatalogueSets)) return static_cast<int>(*set);
  const NumberedTitles sets = setTitles({});
  return sets.numbers[setFitting(text, sets, "built-in set",
                                 "catalogue writes sets 1-6, or a title: " +
                                     commaList(sets.titles, [](const std::string& title) { return title; }))];
}

std::vector<std::string> builtInSetNames() {
  const NumberedTitles sets = setTitles({});
  std::vector<std::string> names;
  for (std::size_t i = 0; i < sets.titles.size(); ++i) {
    // namingWords gets all the titles as well as the index, since whether a word names one set
    // depends on the others.
    for (std::string& word : namingWords(sets.titles, i)) names.push_back(std::move(word));
  }
  return names;
}

}  // namespace bestiary::cli
