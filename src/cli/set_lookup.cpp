#include "cli/set_lookup.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/menu_sets.h"
#include "cli/command_line.h"
#include "cli/entry_lookup.h"
#include "cli/usage_error.h"
#include "console/catalogue_reader.h"
#include "sets/set_sources.h"
#include "text/cp437.h"
#include "text/comma_list.h"

namespace bestiary::cli {

namespace {

std::string choices(const std::vector<UserSet>& userSets) {
  const std::string numbers = "sets are " + setNumbersText(userSets.size());
  if (userSets.empty()) return numbers;
  return numbers + ", or a title: " + commaList(userSets, [](const UserSet& set) { return utf8Of(set.title); });
}

}  // namespace

std::vector<UserSet> userSetsOf(const Invocation& invocation) {
  const std::vector<std::filesystem::path> paths(invocation.setPaths.begin(), invocation.setPaths.end());
  return loadUserSets(paths, invocation.setDirectory);
}

ChosenSet chooseSet(const std::string& text, const std::vector<UserSet>& userSets) {
  const long lastUserSet = kFirstUserSet + static_cast<long>(userSets.size()) - 1;
  if (const std::optional<long> set = wholeNumberIn(text, 1, kCatalogueSets)) return {static_cast<int>(*set)};
  if (const std::optional<long> set = wholeNumberIn(text, kFirstUserSet, lastUserSet)) {
    return {static_cast<int>(*set), &userSets[static_cast<std::size_t>(*set - kFirstUserSet)]};
  }
  const std::string wanted = lowerCase(text);
  std::vector<int> beginning;
  for (std::size_t i = 0; i < userSets.size() && !wanted.empty(); ++i) {
    const std::string title = lowerCase(utf8Of(userSets[i].title));
    const int number = kFirstUserSet + static_cast<int>(i);
    if (title == wanted) return {number, &userSets[i]};
    if (title.compare(0, wanted.size(), wanted) == 0) beginning.push_back(number);
  }
  if (beginning.size() == 1) return {beginning.front(), &userSets[static_cast<std::size_t>(beginning.front() - kFirstUserSet)]};
  if (beginning.size() > 1) {
    const std::string titles = commaList(beginning, [&userSets](int number) {
      return std::to_string(number) + " " + utf8Of(userSets[static_cast<std::size_t>(number - kFirstUserSet)].title);
    });
    throw UsageError("\"" + text + "\" is ambiguous; it begins " + titles);
  }
  // The list of sets shows the encounters as the seventh; they have commands of their own.
  const std::string encounters = text == std::to_string(kEncounterChoice)
                                     ? " (set 7, the animal encounters: see habitats and encounter)"
                                     : "";
  throw UsageError("no set \"" + text + "\"; " + choices(userSets) + encounters);
}

}  // namespace bestiary::cli
