#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace bestiary {

// One key event: a character code, or 0 and the PC scan code of a key that
// has no character (cursor and function keys).
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  bool operator==(const Key&) const = default;
};

// Scan codes of keys without a character.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
}  // namespace scan

// A ring of 16 slots, so at most 15 keys wait; a key arriving at a full ring
// is dropped. The program's one thread fills it while it waits for keys and
// drains it as it reads them.
class KeyQueue {
 public:
  static constexpr int kSlots = 16;

  // False when the key was dropped.
  bool push(Key key);
  std::optional<Key> pop();
  // Discards every waiting key.
  void clear() { head_ = tail_; }
  bool empty() const { return size() == 0; }
  int size() const { return (tail_ - head_ + kSlots) % kSlots; }

 private:
  std::array<Key, kSlots> slots_{};
  int head_ = 0;
  int tail_ = 0;
};

// The key as text: one character, or code 0 followed by the scan code.
std::string keyText(Key key);

}  // namespace bestiary
