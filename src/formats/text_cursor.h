#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace bestiary {

// Writes a document's many small pieces straight into a string's memory. Room
// is made ahead in steps of up to 2 kB, so a piece costs its copy and one
// comparison instead of a call into the string; a literal's length is known
// where it is written, so its copy is a few moves. (The string fills the
// room it grows by with zeros: a step kept below the size where the C
// library fills by a string instruction stays cheap to count and to run.)
//
// While the cursor lives, the string holds the room past the written end, so
// nothing else may write to the string meanwhile (append() hands it over
// for that); the cursor cuts the string to what was written when it ends.
class TextCursor {
 public:
  // room: what the caller expects to write, made at once.
  TextCursor(std::string& out, std::size_t room) : out_(out) { open(out.size(), std::min(room, kStep)); }
  ~TextCursor() { out_.resize(written()); }
  TextCursor(const TextCursor&) = delete;
  TextCursor& operator=(const TextCursor&) = delete;

  // Makes sure that n more bytes fit at at().
  void room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) < n) [[unlikely]] grow(n);
  }
  // Where the next byte goes; after writing there (within room()), move on.
  char* at() const { return at_; }
  void moveTo(char* next) { at_ = next; }

  // A text: most are short, so up to sixteen bytes are copied in two
  // overlapping moves instead of a call.
  void put(std::string_view text) {
    const std::size_t size = text.size();
    room(size);
    char* const to = at_;
    const char* const from = text.data();
    if (size >= 16) {
      std::memcpy(to, from, size);
    } else if (size >= 8) {
      copyOverlapping<8>(to, from, size);
    } else if (size >= 4) {
      copyOverlapping<4>(to, from, size);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
    at_ = to + size;
  }
  // A literal ("<td>"): its length is known here, without its closing zero
  // (so only literals, never a buffer of chars, are given here).
  template <std::size_t N>
  void put(const char (&literal)[N]) {
    room(N - 1);
    std::memcpy(at_, literal, N - 1);
    at_ += N - 1;
  }
  // A piece from memory that may be read past its end to the next multiple
  // of kBlock bytes (a padded pool of literals), copied in blocks: what the
  // last block writes past the piece is room, written over or cut later.
  static constexpr std::size_t kBlock = 16;
  [[gnu::always_inline]] void putBlocks(const char* text, std::size_t size) {
    room(size + kBlock);
    char* const to = at_;
    for (std::size_t i = 0; i < size; i += kBlock) std::memcpy(to + i, text + i, kBlock);
    at_ = to + size;
  }
  void put(char c) {
    room(1);
    *at_++ = c;
  }

  // Hands the string, written up to here, to a function that appends to it
  // (a rare piece, such as a text in code page 437), then goes on after it.
  template <typename Append>
  void append(Append&& appendTo) {
    const auto left = static_cast<std::size_t>(end_ - at_);
    out_.resize(written());
    appendTo(out_);
    open(out_.size(), std::min(left, kStep));
  }

 private:
  // size bytes from `from`, kPart <= size <= 2 * kPart: the first and the
  // last kPart of them.
  template <std::size_t kPart>
  static void copyOverlapping(char* to, const char* from, std::size_t size) {
    char first[kPart];
    char last[kPart];
    std::memcpy(first, from, kPart);
    std::memcpy(last, from + size - kPart, kPart);
    std::memcpy(to, first, kPart);
    std::memcpy(to + size - kPart, last, kPart);
  }

  std::size_t written() const { return static_cast<std::size_t>(at_ - out_.data()); }
  void open(std::size_t used, std::size_t room) {
    out_.resize(used + std::max(room, kLeastRoom));
    at_ = out_.data() + used;
    end_ = out_.data() + out_.size();
  }
  [[gnu::noinline]] void grow(std::size_t n) { open(written(), std::max(n, kStep)); }

  static constexpr std::size_t kLeastRoom = 16;
  static constexpr std::size_t kStep = 2000;
  std::string& out_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace bestiary
