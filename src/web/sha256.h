/*
 * Computes SHA-256 digests and writes them as Base64 hash sources, in constexpr functions that
 * work at run time as well. Bytes pass through Hasher::add into a 64-byte block, compress works
 * each full block into the state, and finish pads what is left and reads the state out. sha256
 * does this for a list of pieces, and hashSource turns the digest into text. A Hasher serves one
 * message: finish changes its state, so nothing may follow it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace bestiary::web {

// SHA-256 (FIPS 180-4) as constant expressions, so that the digests of the
// pages' fixed blocks are worked out when the program is built.
using Sha256Digest = std::array<std::uint8_t, 32>;

namespace sha256_detail {

// Round i takes kRound[i], so the order counts as much as the values.
inline constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// bits must be 1 to 31: with 0 the left shift would be by 32, which is undefined for this type.
// The calls here use 2 to 22 and 25.
constexpr std::uint32_t rotateRight(std::uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

// The running state over 64-byte blocks, fed in pieces of any length.
class Hasher {
 public:
  // Compressing as soon as the block is full keeps filled_ below 64 between calls, so finish has
  // room for its first padding byte. Where pieces are cut makes no difference.
  constexpr void add(std::string_view bytes) {
    for (const char byte : bytes) {
      block_[filled_++] = static_cast<std::uint8_t>(byte);
      ++length_;
      if (filled_ == 64) compress();
    }
  }

  constexpr Sha256Digest finish() {
    // Only add counts into length_, so the padding written below is not part of the length.
    const std::uint64_t bits = length_ * 8;
    block_[filled_++] = 0x80;
    // The last 8 bytes of the final block are for the length. With 55 bytes waiting, the 0x80
    // makes 56 and the length still fits; with 56 it makes 57, so this block is filled with zeros
    // and the length goes into another.
    if (filled_ > 56) {
      while (filled_ < 64) block_[filled_++] = 0;
      compress();
    }
    while (filled_ < 56) block_[filled_++] = 0;
    // Highest byte first, filling bytes 56 to 63. For "abc" the length is 24 bits: seven zeros,
    // then 0x18.
    for (int shift = 56; shift >= 0; shift -= 8) block_[filled_++] = static_cast<std::uint8_t>(bits >> shift);
    compress();
    Sha256Digest digest{};
    for (std::size_t word = 0; word < 8; ++word) {
      for (std::size_t byte = 0; byte < 4; ++byte) {
        // Shifts of 24, 16, 8 and 0 give the highest byte first on any machine.
        digest[word * 4 + byte] = static_cast<std::uint8_t>(state_[word] >> (24 - 8 * byte));
      }
    }
    return digest;
  }

 private:
  // Needs all 64 bytes of block_ written; add and finish call it only then.
  constexpr void compress() {
    std::uint32_t schedule[64] = {};
    for (std::size_t i = 0; i < 16; ++i) {
      // Each byte is widened to unsigned 32 bits first; promoted to int, a byte of 128 or more
      // would be shifted into the sign bit.
      schedule[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16 |
                    std::uint32_t{block_[4 * i + 2]} << 8 | std::uint32_t{block_[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotateRight(schedule[i - 15], 7) ^ rotateRight(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
      const std::uint32_t s1 = rotateRight(schedule[i - 2], 17) ^ rotateRight(schedule[i - 2], 19) ^ (schedule[i - 2] >> 10);
      schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
    for (std::size_t i = 0; i < 64; ++i) {
      // The sums are meant to wrap at 32 bits, which unsigned arithmetic guarantees.
      const std::uint32_t t1 = h + (rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25)) + ((e & f) ^ (~e & g)) +
                               kRound[i] + schedule[i];
      const std::uint32_t t2 = (rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // Runs from h to a so that each variable takes its neighbour's value before that one is
      // overwritten.
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // Added to the old state, not put in its place, so each block's result depends on the blocks
    // before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
    state_[5] += f;
    state_[6] += g;
    state_[7] += h;
    filled_ = 0;
  }

  std::uint32_t state_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::uint8_t block_[64] = {};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace sha256_detail

// The digest of the pieces joined, without joining them.
constexpr Sha256Digest sha256(std::initializer_list<std::string_view> pieces) {
  sha256_detail::Hasher hasher;
  for (const std::string_view piece : pieces) hasher.add(piece);
  return hasher.finish();
}

// "sha256-" and the Base64 of a digest, as a content-security policy names
// a block: 7 + 44 characters.
struct HashSource {
  std::array<char, 51> text{};
  // Points into this object, so the view must not outlive it.
  constexpr std::string_view view() const { return {text.data(), text.size()}; }
};

constexpr HashSource hashSource(const Sha256Digest& digest) {
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  HashSource source;
  std::size_t at = 0;
  for (const char c : std::string_view("sha256-")) source.text[at++] = c;
  // 32 bytes make ten groups of three and one of two. The last group gives three letters and one
  // =, so 10 * 4 + 4 = 44 characters. The group 0xba7816 splits into 46, 39, 32 and 22, written
  // "ungW".
  for (std::size_t i = 0; i < digest.size(); i += 3) {
    const std::uint32_t group = std::uint32_t{digest[i]} << 16 |
                                (i + 1 < digest.size() ? std::uint32_t{digest[i + 1]} << 8 : 0) |
                                (i + 2 < digest.size() ? std::uint32_t{digest[i + 2]} : 0);
    // The shift binds tighter than &, so each line shifts first and then keeps six bits.
    source.text[at++] = alphabet[group >> 18 & 63];
    source.text[at++] = alphabet[group >> 12 & 63];
    source.text[at++] = i + 1 < digest.size() ? alphabet[group >> 6 & 63] : '=';
    source.text[at++] = i + 2 < digest.size() ? alphabet[group & 63] : '=';
  }
  return source;
}

}  // namespace bestiary::web
