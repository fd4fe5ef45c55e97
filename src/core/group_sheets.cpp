/*
 * Settles how many individuals a group has and collects their sheets through the caller's
 * function.
 */
#include "core/group_sheets.h"

#include <algorithm>
#include <cmath>

namespace bestiary {

std::optional<int> groupSizeOfNumberMet(const Sheet& first, std::string& note) {
  if (!first.animal) return std::nullopt;
  const long met = std::lround(first.animal->numberMet);
  if (met > kLargestGroup) {
    note = "Number met " + std::to_string(met) + ", the group holds the first " + std::to_string(kLargestGroup) + ".";
    return kLargestGroup;
  }
  // A number met that rounds to 0 or below still gives a group of one.
  return static_cast<int>(std::max(1L, met));
}

std::vector<Sheet> groupSheets(int size, const std::function<std::optional<Sheet>(int rerolls)>& sheetAfter) {
  std::vector<Sheet> individuals;
  individuals.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    // Once a sheet is not rerollable, or sheetAfter gives nothing, the last sheet is repeated. If
    // even the first is missing, the result is empty.
    std::optional<Sheet> sheet = i == 0 || individuals.back().rerollable ? sheetAfter(i) : std::nullopt;
    if (!sheet && individuals.empty()) break;
    individuals.push_back(sheet ? std::move(*sheet) : individuals.back());
  }
  return individuals;
}

}  // namespace bestiary
