#include "console/key_queue.h"

namespace bestiary {

bool KeyQueue::push(Key key) {
  const int tail = tail_.load(std::memory_order_relaxed);
  const int next = (tail + 1) % kSlots;
  if (next == head_.load(std::memory_order_acquire)) return false;
  slots_[tail] = key;
  tail_.store(next, std::memory_order_release);
  return true;
}

std::optional<Key> KeyQueue::pop() {
  const int head = head_.load(std::memory_order_relaxed);
  if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
  const Key key = slots_[head];
  head_.store((head + 1) % kSlots, std::memory_order_release);
  return key;
}

std::string keyText(Key key) {
  if (key.code != 0) return std::string(1, static_cast<char>(key.code));
  return std::string{'\0', static_cast<char>(key.scan)};
}

}  // namespace bestiary
