/*
 * Turns the text typed for a habitat into its number, and gathers the words that can complete one.
 * chooseHabitat tries a number first, then a name, and otherwise throws a UsageError; habitatNames
 * runs the same titles through namingWords. Both depend on the order of the built-in table: a
 * row's index plus one is its habitat number.
 */
#include "cli/habitat_lookup.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "cli/command_line.h"
#include "cli/name_match.h"
#include "cli/usage_error.h"

namespace bestiary::cli {

namespace {

std::vector<std::string> habitatTitles() {
  std::vector<std::string> titles;
  for (const HabitatRow& row : builtinHabitatTable()) titles.push_back(row.name);
  return titles;
}

// "3 Polar Forest, Taiga; 6 Polar Plains, Tundra": the names hold commas.
std::string numberedList(const std::vector<std::string>& titles, const std::vector<std::size_t>& indexes) {
  std::string list;
  for (const std::size_t index : indexes) {
    list += (list.empty() ? "" : "; ") + std::to_string(index + 1) + " " + titles[index];
  }
  return list;
}

}  // namespace

long chooseHabitat(const std::string& text) {
  if (const std::optional<long> habitat = wholeNumberIn(text, 1, kHabitatCount)) return *habitat;
  const std::vector<std::string> titles = habitatTitles();
  // Digits that gave no habitat number skip both name searches, so they end in the last error with
  // the full list and no suggestion.
  const std::vector<std::size_t> fitting = isDigits(text) ? std::vector<std::size_t>() : titlesFitting(titles, text);
  // Indexes count from 0 and habitats from 1: "tundra" fitting index 5 alone gives habitat 6.
  if (fitting.size() == 1) return static_cast<long>(fitting.front()) + 1;
  if (fitting.size() > 1) throw UsageError("\"" + text + "\" is ambiguous; it could be " + numberedList(titles, fitting));
  const std::vector<std::size_t> nearest = isDigits(text) ? std::vector<std::size_t>() : nearestTitles(titles, text);
  std::vector<std::size_t> all(titles.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  const std::string question = nearest.empty() ? "" : "did you mean " + numberedList(titles, nearest) + "? ";
  throw UsageError("no habitat \"" + text + "\"; " + question + "habitats are 1-15, or a name: " +
                   numberedList(titles, all));
}

std::vector<std::string> habitatNames() {
  const std::vector<std::string> titles = habitatTitles();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    for (std::string& word : namingWords(titles, i)) names.push_back(std::move(word));
  }
  return names;
}

}  // namespace bestiary::cli
