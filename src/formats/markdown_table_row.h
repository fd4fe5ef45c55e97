#pragma once

#include <string>
#include <vector>

namespace bestiary {

// One row of a GitHub table; the cells are already escaped for it.
inline std::string markdownTableRow(const std::vector<std::string>& cells) {
  std::string line = "|";
  for (const std::string& cell : cells) line += " " + cell + " |";
  return line + "\n";
}

}  // namespace bestiary
