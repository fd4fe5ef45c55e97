/*
 * Estimates the memory of a loaded creature table from its fixed sizes and its entries' texts.
 */
#include "web/loaded_set_cache.h"

namespace bestiary::web {

std::size_t textBytesOf(const CreatureRecord& record) {
  std::size_t bytes = 0;
  for (const std::string* text : {&record.name, &record.damageType, &record.reach, &record.attackName, &record.skills,
                                  &record.abilities, &record.description}) {
    // Texts short enough to live inside their string add 0, as sizeof already covers them.
    bytes += heapBytesOf(*text);
  }
  return bytes;
}

std::size_t memoryOf(const LoadedCreatures& loaded) {
  std::size_t bytes = sizeof(LoadedCreatures) + sizeof(CreatureTable);
  for (int entry = 0; entry < CreatureTable::kEntries; ++entry) {
    bytes += textBytesOf(loaded.creatures->at(static_cast<float>(entry)));
  }
  return bytes;
}

}  // namespace bestiary::web
