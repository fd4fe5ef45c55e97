#include "web/drawn_animals.h"

#include "web/loaded_set_cache.h"

namespace bestiary::web {

std::size_t memoryOf(const DrawnAnimals& drawn) {
  std::size_t bytes = sizeof(DrawnAnimals) + textBytesOf(drawn.sheets.animal());
  for (const HabitatRow& row : drawn.sheets.habitats()) bytes += heapBytesOf(row.name);
  return bytes;
}

std::shared_ptr<const DrawnAnimals> DrawnAnimalsCache::before(int seed, int habitat, long place, const Start& start) {
  return drawnTo(seed, habitat, place > 0 ? (place - 1) / kApart : 0, start);
}

std::shared_ptr<const DrawnAnimals> DrawnAnimalsCache::drawnTo(int seed, int habitat, long block, const Start& start) {
  const long long key = static_cast<long long>(block) << 32 | static_cast<long long>(habitat) << 16 |
                        static_cast<unsigned short>(seed);
  return kept_.get(key, [&] {
    if (block == 0) return start();
    // Each block from the one before it, itself kept.
    DrawnAnimals drawn = *drawnTo(seed, habitat, block - 1, start);
    while (drawn.sheets.place() < block * kApart) drawn.sheets.skip(drawn.random);
    return drawn;
  });
}

}  // namespace bestiary::web
