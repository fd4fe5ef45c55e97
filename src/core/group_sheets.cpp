#include "core/group_sheets.h"

namespace bestiary {

std::vector<Sheet> groupSheets(int size, const std::function<std::optional<Sheet>(int rerolls)>& sheetAfter) {
  std::vector<Sheet> individuals;
  individuals.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    std::optional<Sheet> sheet = i == 0 || individuals.back().rerollable ? sheetAfter(i) : std::nullopt;
    if (!sheet && individuals.empty()) break;
    individuals.push_back(sheet ? std::move(*sheet) : individuals.back());
  }
  return individuals;
}

}  // namespace bestiary
