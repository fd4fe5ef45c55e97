/*
 * Turns what a user typed for a creature into its 1-based entry number by trying ever looser
 * readings: a number, a whole name, a beginning, then a word inside a name. A reading that leaves
 * several candidates ends in a UsageError naming them, and one that finds none hands on to the
 * next, so their order decides which wins. Names pass through shownName first, so matching and
 * messages both use trimmed UTF-8.
 */
#include "cli/entry_lookup.h"

#include <cctype>
#include <vector>

#include "cli/command_line.h"
#include "cli/name_match.h"
#include "cli/usage_error.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/comma_list.h"

namespace bestiary::cli {

namespace {

std::string namesOf(const std::vector<std::string>& names, const std::vector<std::size_t>& indexes) {
  return commaList(indexes, [&names](std::size_t index) { return names[index]; });
}

}  // namespace

std::string shownName(const CreatureRecord& creature) {
  std::string name = utf8Of(creature.name);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

int findEntry(const CreatureTable& table, const std::string& entry, int set) {
  const int count = static_cast<int>(roundToWhole(table.creatureCount));
  const std::string where = " in set " + std::to_string(set);
  // A leading digit commits to the number reading: with four creatures "5" is an error and is not
  // looked up as a name.
  if (!entry.empty() && std::isdigit(static_cast<unsigned char>(entry[0]))) {
    if (const std::optional<long> number = wholeNumberIn(entry, 1, count)) return static_cast<int>(*number);
    throw UsageError("no entry " + entry + where + "; entries are 1-" + std::to_string(count));
  }
  // names[i] is entry i + 1.
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(shownName(table.at(i)));
  const std::string wanted = lowerCase(entry);
  std::vector<std::size_t> beginning;
  // An empty entry would begin every name, so it collects nothing here.
  for (std::size_t i = 0; i < names.size() && !wanted.empty(); ++i) {
    const std::string name = lowerCase(names[i]);
    // Wins over beginnings already collected, so "wolf" picks Wolf even beside Wolfhound.
    if (name == wanted) return static_cast<int>(i) + 1;
    if (name.compare(0, wanted.size(), wanted) == 0) beginning.push_back(i);
  }
  if (beginning.size() > 1) {
    throw UsageError("\"" + entry + "\" is ambiguous" + where + "; it begins " + namesOf(names, beginning));
  }
  // No name begins so: a word inside one may.
  const std::vector<std::size_t> fitting = beginning.empty() ? titlesFitting(names, entry) : beginning;
  if (fitting.size() == 1) return static_cast<int>(fitting.front()) + 1;
  if (fitting.size() > 1) {
    throw UsageError("\"" + entry + "\" is ambiguous" + where + "; it could be " + namesOf(names, fitting));
  }
  std::vector<std::string> nearest;
  for (const std::size_t index : nearestTitles(names, entry)) nearest.push_back(names[index]);
  // Every index, so that the message can list the whole set.
  std::vector<std::size_t> all(names.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  throw UsageError("no creature \"" + entry + "\"" + where + "; " + didYouMean(nearest) + "choose 1-" +
                   std::to_string(count) + " or a name: " + namesOf(names, all));
}

}  // namespace bestiary::cli
