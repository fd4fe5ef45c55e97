#pragma once

#include <string>

namespace bestiary {

// The alphabetical browse visits the loaded creatures by initial character,
// codes 55 ("7") to 90 ("Z"), each in entry order.
inline constexpr int kFirstBrowseCharacter = 55;
inline constexpr int kLastBrowseCharacter = 90;

// Where the browse stands: the entry whose sheet is shown, the initial
// character of the pass, and a letter jump that waits for its first match.
struct BrowseState {
  float currentIndex = 0;
  bool jumpPending = false;
  std::string jumpLetter;
  int character = kFirstBrowseCharacter;
};

}  // namespace bestiary
