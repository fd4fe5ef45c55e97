/*
 * Fills the ring at tail_ and empties it at head_; equal indices mean empty, so one slot stays
 * free to tell a full ring from an empty one.
 */
#include "console/key_queue.h"

namespace bestiary {

bool KeyQueue::push(Key key) {
  const int next = (tail_ + 1) % kSlots;
  if (next == head_) return false;
  slots_[tail_] = key;
  tail_ = next;
  return true;
}

std::optional<Key> KeyQueue::pop() {
  if (head_ == tail_) return std::nullopt;
  const Key key = slots_[head_];
  head_ = (head_ + 1) % kSlots;
  return key;
}

std::string keyText(Key key) {
  if (key.code != 0) return std::string(1, static_cast<char>(key.code));
  return std::string{'\0', static_cast<char>(key.scan)};
}

}  // namespace bestiary
