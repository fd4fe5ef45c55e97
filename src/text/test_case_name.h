#pragma once

// Test support: readable names for the cases of a parameterised test, so a
// failing case says what it tried ("Counts/WoundMarks.Centres/2_marks_4").

#include <charconv>
#include <cstddef>
#include <string>

namespace bestiary::testing {

// A number as a case name shows it: the shortest decimal.
inline std::string caseText(float value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The case's index, then what it tries in the letters and digits a test name
// may hold: a minus sign as "minus", anything else as '_'; at most 60 long.
inline std::string caseName(std::size_t index, const std::string& what) {
  std::string name = std::to_string(index) + "_";
  for (const char c : what) {
    if (name.size() >= 60) break;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += c;
    } else if (c == '-') {
      name += name.back() == '_' ? "minus" : "_minus";
    } else if (name.back() != '_') {
      name += '_';
    }
  }
  while (name.back() == '_') name.pop_back();
  return name;
}

}  // namespace bestiary::testing
