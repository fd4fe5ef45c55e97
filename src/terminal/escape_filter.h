#pragma once

#include <vector>

namespace bestiary {

// Removes from the terminal's input the escape sequences that stand for no
// key the terminal database names: focus and mouse reports, bracketed-paste
// markers, unnamed function keys, replies to queries. The named keys arrive
// already decoded and never pass through here. An Escape that starts no
// sequence is a key press of its own.
class EscapeFilter {
 public:
  // Takes the next character read from the terminal and appends to `typed`
  // the characters that are key presses (none, it, or a held-back Escape
  // first).
  void take(char32_t character, std::vector<char32_t>& typed);
  // Nothing more is waiting in the input, or a named key came: an Escape
  // still held back was a key press of its own (a terminal sends a sequence
  // in one piece), and is appended to `typed`.
  void endOfSequences(std::vector<char32_t>& typed);
  // The terminal database named the start of a mouse report: what follows
  // belongs to it (three raw bytes, or the numbers of the extended form up
  // to its final M or m).
  void mouseReportStarted();

 private:
  enum class State {
    kGround,
    kEscape,           // Escape seen, held back
    kControlSequence,  // ESC [ or ESC O: parameters until a final character
    kString,           // ESC ] / P / _ / ^ / X: until BEL or ESC backslash
    kStringEscape,     // ESC inside a string
    kMouseBytes,       // the raw bytes after an old-style mouse report
    kMouseReport,      // after a named mouse report start: its form still open
    kMouseNumbers,     // the numbers of an extended mouse report
  };

  // What follows a held-back Escape: a sequence begins, or the Escape was a key.
  void afterEscape(char32_t character, std::vector<char32_t>& typed);
  void inControlSequence(char32_t character, std::vector<char32_t>& typed);
  // A string sequence (kString, kStringEscape), swallowed to its end.
  void inString(char32_t character);
  // A mouse report's rest (kMouseBytes, kMouseReport, kMouseNumbers).
  void inMouseReport(char32_t character, std::vector<char32_t>& typed);

  State state_ = State::kGround;
  int length_ = 0;  // characters of the sequence so far, or mouse bytes left
  bool bracket_ = false;
  bool parameters_ = false;
};

}  // namespace bestiary
