#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bestiary::web {

// Values made once and shared by every worker of the site, by key. Past
// `budget` bytes (each value's memoryOf, found beside its type) the least
// recently used are dropped, so no stream of keys holds memory without
// bound; a value larger than the budget alone is made and handed out
// without being kept. Values are never changed once made, so any number of
// requests read them at once.
template <typename Value>
class KeptValues {
 public:
  using Key = long long;
  using Maker = std::function<Value()>;

  explicit KeptValues(std::size_t budget) : budget_(budget) {}

  // The value of the key when it is kept; nothing otherwise.
  std::shared_ptr<const Value> find(Key key) {
    const std::lock_guard lock(mutex_);
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->value;
  }

  // The value of the key, made by `make` when it is not kept. Two workers
  // asking for the same key at once may both make it; the first one kept
  // wins. `make` may itself ask for other keys.
  std::shared_ptr<const Value> get(Key key, const Maker& make) {
    if (auto kept = find(key)) return kept;
    // Made outside the lock: other keys are served meanwhile.
    auto made = std::make_shared<const Value>(make());
    const std::size_t bytes = memoryOf(*made);
    if (bytes > budget_) return made;
    const std::lock_guard lock(mutex_);
    if (const auto found = byKey_.find(key); found != byKey_.end()) return found->second->value;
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

  std::size_t keptBytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
  }

  std::size_t keptCount() const {
    const std::lock_guard lock(mutex_);
    return recent_.size();
  }

 private:
  struct Kept {
    Key key;
    std::shared_ptr<const Value> value;
    std::size_t bytes;
  };

  std::size_t budget_;
  mutable std::mutex mutex_;
  std::list<Kept> recent_;  // most recently used first
  std::unordered_map<Key, typename std::list<Kept>::iterator> byKey_;
  std::size_t bytes_ = 0;
};

// The memory a text holds beyond the string itself: a short one lives inside.
inline std::size_t heapBytesOf(const std::string& text) {
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

}  // namespace bestiary::web
