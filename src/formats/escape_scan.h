#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bestiary {

// Where the next character to escape stands in a text, for the few plain
// ASCII characters a format escapes: a page escapes every text it shows,
// so this scan is a document's hot loop. Sixteen bytes are compared with
// each character at once (the compiler's vector extension: SSE2 on x86-64,
// NEON on ARM), and a text's last sixteen are looked at together, so a
// text without any (nearly every one) costs a few steps; a text shorter
// than sixteen bytes, and the block holding a hit, are looked at byte by
// byte through a table.
template <char... kChars>
class EscapeScan {
 public:
  static bool escaped(char c) { return kTable[static_cast<unsigned char>(c)]; }

  // The position of the first such character at or after `from`, or the
  // text's size.
  static std::size_t next(std::string_view text, std::size_t from) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    if (size - from >= kBlock) {
      std::size_t at = from;
      for (; at + kBlock <= size; at += kBlock) {
        if (blockHasAny(data + at)) return byBytes(data, at, size);
      }
      // The last sixteen, overlapping those before.
      return at == size || !blockHasAny(data + size - kBlock) ? size : byBytes(data, size - kBlock, size);
    }
    return byBytes(data, from, size);
  }

 private:
  static constexpr std::size_t kBlock = 16;
  using Block = unsigned char __attribute__((vector_size(kBlock)));

  static bool blockHasAny(const char* at) {
    Block bytes;
    std::memcpy(&bytes, at, kBlock);
    const Block hits = ((bytes == static_cast<unsigned char>(kChars)) | ...);
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, kBlock);
    return (halves[0] | halves[1]) != 0;
  }

  static std::size_t byBytes(const char* data, std::size_t at, std::size_t size) {
    while (at < size && !escaped(data[at])) ++at;
    return at;
  }

  static constexpr std::array<bool, 256> kTable = [] {
    std::array<bool, 256> table{};
    ((table[static_cast<unsigned char>(kChars)] = true), ...);
    return table;
  }();
};

}  // namespace bestiary
