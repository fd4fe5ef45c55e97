/*
 * Runs a state machine over the terminal's input, one character per call of take(), which hands it
 * to the handler of the current state. Characters are appended to `typed` or swallowed, while
 * state_ and length_ carry a half-read sequence from call to call. A handler that gives a
 * character back sets kGround before it calls take() again, so the second pass ends in the kGround
 * branch and cannot loop. endOfSequences() closes a burst of input.
 */
#include "terminal/escape_filter.h"

namespace bestiary {

namespace {

constexpr char32_t kEscape = 0x1B;
constexpr char32_t kBell = 0x07;
// A sequence longer than this is no report: stop swallowing.
constexpr int kLongestSequence = 64;
constexpr int kMouseReportBytes = 3;

bool startsString(char32_t character) {
  return character == ']' || character == 'P' || character == '_' || character == '^' || character == 'X';
}

}  // namespace

void EscapeFilter::take(char32_t character, std::vector<char32_t>& typed) {
  switch (state_) {
    case State::kGround:
      if (character == kEscape) {
        state_ = State::kEscape;
      } else {
        typed.push_back(character);
      }
      return;
    case State::kEscape:
      afterEscape(character, typed);
      return;
    case State::kControlSequence:
      inControlSequence(character, typed);
      return;
    case State::kString:
    case State::kStringEscape:
      inString(character);
      return;
    case State::kMouseBytes:
    case State::kMouseReport:
    case State::kMouseNumbers:
      inMouseReport(character, typed);
      return;
  }
}

void EscapeFilter::afterEscape(char32_t character, std::vector<char32_t>& typed) {
  if (character == '[' || character == 'O') {
    state_ = State::kControlSequence;
    length_ = 0;
    // Both flags are kept for the final character: ESC O M and ESC [ < 0 M end at their M, without
    // raw bytes.
    bracket_ = character == '[';
    parameters_ = false;
  } else if (startsString(character)) {
    state_ = State::kString;
    length_ = 0;
  } else {
    // Escape and a character: Alt and the key, or two presses.
    typed.push_back(kEscape);
    // Ground comes first, so that a second Escape is held back in its turn instead of being typed
    // at once.
    state_ = State::kGround;
    take(character, typed);
  }
}

void EscapeFilter::inString(char32_t character) {
  if (state_ == State::kStringEscape) {
    // Whatever follows the Escape is swallowed; only a backslash ends the string.
    state_ = character == '\\' ? State::kGround : State::kString;
  } else if (character == kBell) {
    state_ = State::kGround;
  } else if (character == kEscape) {
    state_ = State::kStringEscape;
  } else if (++length_ > kLongestSequence) {
    state_ = State::kGround;
  }
}

void EscapeFilter::inMouseReport(char32_t character, std::vector<char32_t>& typed) {
  const bool number = (character >= '0' && character <= '9') || character == ';';
  switch (state_) {
    case State::kMouseBytes:
      if (--length_ == 0) state_ = State::kGround;
      return;
    case State::kMouseReport:
      // The first character settles the form: a digit or semicolon opens the extended one, any
      // other is already the first of the three raw bytes and leaves two to count down.
      if (number) {
        state_ = State::kMouseNumbers;
        length_ = 1;
      } else {
        state_ = State::kMouseBytes;
        length_ = kMouseReportBytes - 1;
      }
      return;
    default:  // State::kMouseNumbers
      if (character == 'M' || character == 'm') {
        state_ = State::kGround;
      } else if (!number || ++length_ > kLongestSequence) {
        state_ = State::kGround;
        take(character, typed);
      }
      return;
  }
}

void EscapeFilter::mouseReportStarted() { state_ = State::kMouseReport; }

void EscapeFilter::inControlSequence(char32_t character, std::vector<char32_t>& typed) {
  // With the limit of 64, ESC [ and 70 digits swallow 64 of them and type the last 6.
  if (character < 0x20 || character > 0x7E || ++length_ > kLongestSequence) {
    // Not a sequence after all: what was swallowed stays swallowed, this
    // character counts as typed.
    state_ = State::kGround;
    take(character, typed);
    return;
  }
  if (character < 0x40) {
    parameters_ = true;
    return;
  }
  // The final character. ESC [ M alone is followed by three raw bytes.
  if (bracket_ && character == 'M' && !parameters_) {
    state_ = State::kMouseBytes;
    length_ = kMouseReportBytes;
  } else {
    state_ = State::kGround;
  }
}

void EscapeFilter::endOfSequences(std::vector<char32_t>& typed) {
  // A control sequence or a string stays open across this call, since its rest may come with the
  // next burst.
  if (state_ == State::kEscape) typed.push_back(kEscape);
  // The rest of a mouse report comes with it or not at all.
  if (state_ == State::kEscape || state_ == State::kMouseBytes || state_ == State::kMouseReport ||
      state_ == State::kMouseNumbers) {
    state_ = State::kGround;
  }
}

}  // namespace bestiary
