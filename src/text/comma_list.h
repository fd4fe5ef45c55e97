#pragma once

#include <string>

namespace bestiary {

// The items' texts joined by ", " for a message: "text, doc, json". textOf
// gives an item's text, or nothing (an empty optional or string) to leave it
// out.
template <typename Items, typename TextOf>
std::string commaList(const Items& items, TextOf textOf) {
  std::string list;
  for (const auto& item : items) {
    const std::string text(textOf(item));
    if (text.empty()) continue;
    if (!list.empty()) list += ", ";
    list += text;
  }
  return list;
}

}  // namespace bestiary
