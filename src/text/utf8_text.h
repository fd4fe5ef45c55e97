#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bestiary {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when
// none starts there: a stray continuation byte, a sequence cut short, an
// overlong form (C0 AF for "/"), a surrogate or a code beyond U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// The code of the well-formed UTF-8 character a text begins with, as
// "U+20AC" (at least four hex digits).
std::string codePointText(std::string_view character);

// The text as a terminal may show it: control characters (C0, DEL and C1)
// and bytes that are not UTF-8 are written as escapes (\n, \t, \r, \xNN,
// \u0085), so an echoed cell or file name can neither move the cursor, retitle
// the window, nor break the line it stands on.
std::string printableText(std::string_view text);

// At most `characters` UTF-8 characters of the text (a byte that is no
// character counts as one), "..." marking a cut.
std::string shortenedText(std::string_view text, std::size_t characters);

}  // namespace bestiary
