/*
 * Checks digests and their Base64 form against known values, and that cutting a message into
 * pieces leaves its digest unchanged.
 */
#include "web/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary::web {
namespace {

std::string hex(const Sha256Digest& digest) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : digest) {
    // Both halves are written, so a byte below 16 keeps its leading zero.
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// Worked out by the compiler: the policy's digests are constants of the program.
static_assert(hashSource(sha256({""})).view() == "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");

// The lengths reach different padding: 0 and 3 bytes fit one block, 56 bytes push the length into
// a second, and 1000000 bytes are exactly 15625 blocks, which leaves a last block of padding
// alone.
TEST(Sha256, GivesTheStandardsTestVectorsAcrossBlockEdges) {
  const struct {
    std::string text;
    const char* digest;
  } vectors[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [text, digest] : vectors) EXPECT_EQ(hex(sha256({text})), digest) << text.substr(0, 60);
}

TEST(Sha256, PiecesHashAsTheirJoinAndTheSourceIsItsBase64) {
  const std::string whole(300, 'x');
  // 0 makes the first piece empty, 63 to 65 lie around the end of the first block, and 299 leaves
  // one byte for the second piece.
  for (std::size_t cut : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 299u}) {
    EXPECT_EQ(sha256({std::string_view(whole).substr(0, cut), std::string_view(whole).substr(cut)}), sha256({whole}))
        << cut;
  }
  EXPECT_EQ(hashSource(sha256({"abc"})).view(), "sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

}  // namespace
}  // namespace bestiary::web
