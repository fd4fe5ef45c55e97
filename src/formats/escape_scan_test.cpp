#include "formats/escape_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary {
namespace {

using Scan = EscapeScan<'&', '<', '"'>;

// Texts of up to three blocks, filled with every other byte (the neighbours
// of the escaped characters and bytes with their high bit among them), with
// an escaped character at each place or none: from any start, the scan
// finds the first one at or after it.
TEST(EscapeScan, FindsTheFirstEscapedCharacterFromAnyStart) {
  std::string filler;
  for (int c = 1; c < 256; ++c) {
    if (c != '&' && c != '<' && c != '"') filler += static_cast<char>(c);
  }
  int checked = 0;
  for (std::size_t length = 0; length <= 50; ++length) {
    const std::string plain = filler.substr(length % 7, length);
    for (std::size_t hit = 0; hit <= length; ++hit) {
      std::string text = plain;
      if (hit < length) text[hit] = "&<\""[hit % 3];
      if (hit + 17 < length) text[hit + 17] = '&';
      for (std::size_t from = 0; from <= length; ++from) {
        const std::size_t expected = std::min(text.find_first_of("&<\"", from), text.size());
        ASSERT_EQ(Scan::next(text, from), expected) << "length " << length << ", hit " << hit << ", from " << from;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 20000);
  EXPECT_TRUE(Scan::escaped('<'));
  EXPECT_FALSE(Scan::escaped('>'));
}

}  // namespace
}  // namespace bestiary
