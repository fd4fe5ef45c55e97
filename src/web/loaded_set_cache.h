#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "sources/random.h"
#include "rules/creature_record.h"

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

// Loaded sets by set and seed, shared by every worker of the site. Past
// `budget` bytes the least recently used are dropped, so no stream of seeds
// holds memory without bound; a set larger than the budget alone is made and
// handed out without being kept.
class LoadedSetCache {
 public:
  explicit LoadedSetCache(std::size_t budget) : budget_(budget) {}

  using Maker = std::function<LoadedCreatures()>;
  // The set's loaded creatures, made by `make` when they are not kept.
  // Two workers asking for the same set at once may both make it; the
  // first one kept wins.
  std::shared_ptr<const LoadedCreatures> get(int set, int seed, const Maker& make);

  std::size_t keptBytes() const;
  std::size_t keptSets() const;

 private:
  using Key = long long;
  struct Kept {
    Key key;
    std::shared_ptr<const LoadedCreatures> loaded;
    std::size_t bytes;
  };

  std::size_t budget_;
  mutable std::mutex mutex_;
  std::list<Kept> recent_;  // most recently used first
  std::unordered_map<Key, std::list<Kept>::iterator> byKey_;
  std::size_t bytes_ = 0;
};

}  // namespace bestiary::web
