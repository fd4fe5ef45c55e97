#include "cli/entry_lookup.h"

#include <cctype>
#include <vector>

#include "cli/command_line.h"
#include "cli/usage_error.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/comma_list.h"

namespace bestiary::cli {

namespace {

std::string namesOf(const CreatureTable& table, const std::vector<int>& entries) {
  return commaList(entries, [&table](int entry) { return shownName(table.at(entry)); });
}

}  // namespace

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string shownName(const CreatureRecord& creature) {
  std::string name = utf8Of(creature.name);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

int findEntry(const CreatureTable& table, const std::string& entry, int set) {
  const int count = static_cast<int>(roundToWhole(table.creatureCount));
  const std::string where = " in set " + std::to_string(set);
  if (!entry.empty() && std::isdigit(static_cast<unsigned char>(entry[0]))) {
    if (const std::optional<long> number = wholeNumberIn(entry, 1, count)) return static_cast<int>(*number);
    throw UsageError("no entry " + entry + where + "; entries are 1-" + std::to_string(count));
  }
  const std::string wanted = lowerCase(entry);
  std::vector<int> all;
  std::vector<int> beginning;
  for (int i = 1; i <= count; ++i) {
    all.push_back(i);
    const std::string name = lowerCase(shownName(table.at(i)));
    if (name == wanted) return i;
    if (name.compare(0, wanted.size(), wanted) == 0) beginning.push_back(i);
  }
  if (beginning.size() == 1) return beginning.front();
  if (beginning.empty() || wanted.empty()) {
    throw UsageError("no creature \"" + entry + "\"" + where + "; choose 1-" + std::to_string(count) +
                     " or a name: " + namesOf(table, all));
  }
  throw UsageError("\"" + entry + "\" is ambiguous" + where + "; it begins " + namesOf(table, beginning));
}

}  // namespace bestiary::cli
