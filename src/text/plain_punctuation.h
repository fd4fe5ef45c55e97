#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bestiary {

// A character word processors put in for a plain one (curly quotes, dashes,
// an ellipsis, spaces that do not break), which code page 437 has not, and
// the plain text that stands for it.
struct PlainForm {
  std::string_view typographic;  // UTF-8
  std::string_view plain;        // empty: the character is dropped
};

// What replacing took out of the texts of one file.
struct PlainPunctuation {
  std::vector<const PlainForm*> met;  // each form once, in the order first met
  std::size_t count = 0;              // every character replaced
};

// The text with each typographic character replaced by its plain form; the
// characters replaced are added to `replaced`. Bytes that are not UTF-8 are
// kept as they are, for the checks that name them.
std::string withPlainPunctuation(std::string_view utf8, PlainPunctuation& replaced);

// The replacements, for a message: “ and ” by ", – by -, U+00A0 by a blank.
std::string replacementsText(const PlainPunctuation& replaced);

}  // namespace bestiary
