/*
 * Checks withPlainPunctuation and replacementsText as a pair: the first fills a PlainPunctuation,
 * the second turns that record into a message. The table of cases covers each group of plain
 * forms, and text that must pass unchanged.
 */
#include "text/plain_punctuation.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(PlainPunctuation, ReplacesWhatWordProcessorsPutInAndSaysWhat) {
  const struct {
    std::string text;
    std::string plain;
    std::size_t count;
    std::string said;
  } cases[] = {
      {"plain 'text' - \"as is\"...", "plain 'text' - \"as is\"...", 0, ""},
      {"Wolf’s ‘den’", "Wolf's 'den'", 3, "‘ and ’ by '"},
      {"„Ja“ “yes” ‟x”", "\"Ja\" \"yes\" \"x\"", 6, "“, ”, „ and ‟ by \""},
      {"6′2″", "6'2\"", 2, "′ by ', ″ by \""},
      {"a–b—c―d−1‒2‐3‑4", "a-b--c--d-1-2-3-4", 7, "‐, ‑, ‒, – and − by -, — and ― by --"},
      {"wait…", "wait...", 1, "… by ..."},
      {"1\u00A0000\u202Fkg\u2007x\u2009y", "1 000 kg x y", 4, "U+00A0, U+2007, U+2009 and U+202F by a blank"},
      {"soft\u00ADhy\u200Bphen\uFEFF", "softhyphen", 3, "U+00AD, U+200B and U+FEFF dropped"},
      // Code page 437's own characters and bytes that are not UTF-8 stay.
      {"é «» ░ \xC3 \xE2\x80", "é «» ░ \xC3 \xE2\x80", 0, ""},
  };
  for (const auto& c : cases) {
    PlainPunctuation replaced;
    // This call fills `replaced`, which the next two checks read, so it has to come first.
    EXPECT_EQ(withPlainPunctuation(c.text, replaced), c.plain) << c.text;
    EXPECT_EQ(replaced.count, c.count) << c.text;
    EXPECT_EQ(replacementsText(replaced), c.said) << c.text;
  }
}

// One record is carried through two texts, as for a file of several: four quotes and an ellipsis
// make a count of 5, but only three different forms are met.
TEST(PlainPunctuation, CountsEveryCharacterAndNamesEachOnce) {
  PlainPunctuation replaced;
  withPlainPunctuation("“a” “b”", replaced);
  withPlainPunctuation("…", replaced);
  EXPECT_EQ(replaced.count, 5u);
  EXPECT_EQ(replaced.met.size(), 3u);
  EXPECT_EQ(replacementsText(replaced), "“ and ” by \", … by ...");
}

}  // namespace
}  // namespace bestiary
