#include "web/drawn_animals.h"

#include "web/loaded_set_cache.h"

namespace bestiary::web {

std::size_t memoryOf(const DrawnAnimals& drawn) {
  const EncounterSheets& animals = *drawn.state.animals;
  std::size_t bytes = sizeof(DrawnAnimals) + textBytesOf(animals.animal());
  for (const HabitatRow& row : animals.habitats()) bytes += heapBytesOf(row.name);
  return bytes;
}

std::shared_ptr<const DrawnAnimals> DrawnAnimalsCache::before(int seed, int habitat, long place, const Start& start) {
  return drawnTo(seed, habitat, place > 0 ? (place - 1) / kApart : 0, start);
}

std::shared_ptr<const DrawnAnimals> DrawnAnimalsCache::drawnTo(int seed, int habitat, long block, const Start& start) {
  const auto keyOf = [&](long at) {
    return static_cast<long long>(at) << 32 | static_cast<long long>(habitat) << 16 | static_cast<unsigned short>(seed);
  };
  // Back to the nearest block kept, then forward, keeping each block drawn:
  // a loop, not a recursion, so a deep first request costs no stack.
  long from = block;
  std::shared_ptr<const DrawnAnimals> drawn;
  while (from > 0 && !(drawn = kept_.find(keyOf(from)))) --from;
  if (!drawn) drawn = kept_.get(keyOf(0), start);
  for (long next = from + 1; next <= block; ++next) {
    drawn = kept_.get(keyOf(next), [&] {
      DrawnAnimals onward = *drawn;
      applyStep(onward.state, step::NextAnimal{next * kApart - onward.state.animals->place()});
      return onward;
    });
  }
  return drawn;
}

}  // namespace bestiary::web
