#include "web/loaded_set_cache.h"

namespace bestiary::web {

namespace {

std::size_t textBytes(const std::string& text) {
  // A short text lives inside the string itself.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

}  // namespace

std::size_t memoryOf(const LoadedCreatures& loaded) {
  std::size_t bytes = sizeof(LoadedCreatures) + sizeof(CreatureTable);
  for (int entry = 0; entry < CreatureTable::kEntries; ++entry) {
    const CreatureRecord& record = loaded.creatures->at(static_cast<float>(entry));
    for (const std::string* text : {&record.name, &record.damageType, &record.reach, &record.attackName,
                                    &record.skills, &record.abilities, &record.description}) {
      bytes += textBytes(*text);
    }
  }
  return bytes;
}

std::shared_ptr<const LoadedCreatures> LoadedSetCache::get(int set, int seed, const Maker& make) {
  const Key key = static_cast<Key>(set) << 32 | static_cast<unsigned>(seed);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
      recent_.splice(recent_.begin(), recent_, found->second);
      return found->second->loaded;
    }
  }
  // Made outside the lock: other sets are served meanwhile.
  auto made = std::make_shared<const LoadedCreatures>(make());
  const std::size_t bytes = memoryOf(*made);
  if (bytes > budget_) return made;
  const std::lock_guard lock(mutex_);
  if (const auto found = byKey_.find(key); found != byKey_.end()) return found->second->loaded;
  recent_.push_front({key, made, bytes});
  byKey_.emplace(key, recent_.begin());
  bytes_ += bytes;
  while (bytes_ > budget_) {
    bytes_ -= recent_.back().bytes;
    byKey_.erase(recent_.back().key);
    recent_.pop_back();
  }
  return made;
}

std::size_t LoadedSetCache::keptBytes() const {
  const std::lock_guard lock(mutex_);
  return bytes_;
}

std::size_t LoadedSetCache::keptSets() const {
  const std::lock_guard lock(mutex_);
  return recent_.size();
}

}  // namespace bestiary::web
