#include "formats/text_cursor.h"

#include <gtest/gtest.h>

#include <string>

namespace bestiary {
namespace {

// Texts of every length up to three blocks, literals, characters, runs from
// a padded pool and pieces a function appends to the string itself: the
// string is those pieces in turn, after what it held, however often the
// cursor's room grows, and nothing more.
TEST(TextCursor, WritesEveryPieceInTurnThroughItsGrowingRoom) {
  std::string pool;
  for (int i = 0; i < 300; ++i) pool += static_cast<char>('A' + i % 26);
  const std::size_t poolSize = pool.size();
  pool.append(TextCursor::kBlock, '\0');

  std::string written = "held before";
  std::string expected = written;
  {
    TextCursor out(written, 64);
    for (int round = 0; round < 40; ++round) {
      for (std::size_t length = 0; length <= 48; ++length) {
        const std::string text = pool.substr(length, length);
        out.put(text);
        expected += text;
      }
      out.put("<td class=\"n\">");
      expected += "<td class=\"n\">";
      out.put('|');
      expected += '|';
      const std::size_t from = static_cast<std::size_t>(round) * 3;
      const std::size_t size = poolSize - from - static_cast<std::size_t>(round);
      out.putBlocks(pool.data() + from, size);
      expected.append(pool, from, size);
      out.append([round](std::string& string) { string += std::to_string(round); });
      expected += std::to_string(round);
      out.room(5000);
    }
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace bestiary
