#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "core/sheet_steps.h"
#include "web/kept_values.h"

namespace bestiary::web {

// A habitat's encounters for one seed, drawn up to a place: the state the
// steps left (habitatBegun, then NextAnimal steps), where the animals after
// it are drawn from.
struct DrawnAnimals {
  SheetState state;
};

std::size_t memoryOf(const DrawnAnimals& drawn);

// Animals drawn, kept every kApart places for each seed and habitat, so
// that a page deep in a habitat's encounters draws at most kApart - 1
// animals before its own instead of every one from the first. Within a
// budget of bytes (KeptValues).
class DrawnAnimalsCache {
 public:
  static constexpr long kApart = 2;

  explicit DrawnAnimalsCache(std::size_t budget) : kept_(budget) {}

  // The encounters of the habitat for the seed drawn up to the kept place
  // nearest before `place` (from 1), to draw on from; `start` gives them
  // before the first animal.
  using Start = std::function<DrawnAnimals()>;
  std::shared_ptr<const DrawnAnimals> before(int seed, int habitat, long place, const Start& start);

  std::size_t keptBytes() const { return kept_.keptBytes(); }
  std::size_t keptCount() const { return kept_.keptCount(); }

 private:
  // Drawn up to place kApart * block.
  std::shared_ptr<const DrawnAnimals> drawnTo(int seed, int habitat, long block, const Start& start);

  KeptValues<DrawnAnimals> kept_;
};

}  // namespace bestiary::web
