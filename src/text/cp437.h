#pragma once

#include <string>
#include <string_view>

namespace bestiary {

// Program text is code page 437, one byte per character. Source files hold
// readable UTF-8 literals; cp437() converts such a literal once, usually into a
// static const std::string. Throws std::invalid_argument for a character the
// code page does not have.
std::string cp437(std::string_view utf8);

// Appends the code page 437 form of a UTF-8 text, as cp437() makes it, through
// a table: the fast way for texts printed again and again. Throws
// std::invalid_argument as cp437() does.
void appendCp437Of(std::string& out, std::string_view utf8);

// The length in code page 437 of a UTF-8 text: its characters, one byte each
// there.
std::size_t cp437Length(std::string_view utf8);

// The Unicode character shown for a code page 437 byte (0x00-0x1F as the
// classic glyphs, 0x7F as a house).
char32_t unicodeOf(unsigned char code);

// UTF-8 form of a code page 437 text, for tests and messages.
std::string utf8Of(std::string_view cp437Text);

// Appends the UTF-8 form of a code page 437 text to out, through a table of
// the 256 forms: the fast way for whole documents.
void appendUtf8Of(std::string& out, std::string_view cp437Text);
// The same for a text with CR LF line ends: each CR LF becomes one LF, while
// a lone CR or LF stays a glyph.
void appendUtf8LinesOf(std::string& out, std::string_view cp437Text);

}  // namespace bestiary
