#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "rules/creature_record.h"
#include "sources/random.h"
#include "web/kept_values.h"

namespace bestiary::web {

// A set loaded and rolled as the menu loads it after start-up for one seed,
// with the dice as loading leaves them. Never changed once made, so any
// number of requests read it at once.
struct LoadedCreatures {
  std::unique_ptr<const CreatureTable> creatures;
  RandomGenerator random;
};

// The memory a loaded set holds: its table and the text of its entries.
std::size_t memoryOf(const LoadedCreatures& loaded);
// The text a creature's record holds beyond the record itself.
std::size_t textBytesOf(const CreatureRecord& record);

// Loaded sets by set and seed, shared by every worker of the site, within a
// budget of bytes (KeptValues).
class LoadedSetCache {
 public:
  explicit LoadedSetCache(std::size_t budget) : kept_(budget) {}

  using Maker = std::function<LoadedCreatures()>;
  // The set's loaded creatures, made by `make` when they are not kept.
  std::shared_ptr<const LoadedCreatures> get(int set, int seed, const Maker& make) {
    return kept_.get(static_cast<long long>(set) << 32 | static_cast<unsigned>(seed), make);
  }

  std::size_t keptBytes() const { return kept_.keptBytes(); }
  std::size_t keptSets() const { return kept_.keptCount(); }

 private:
  KeptValues<LoadedCreatures> kept_;
};

}  // namespace bestiary::web
