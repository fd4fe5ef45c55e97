#pragma once

#include <span>
#include <string_view>

namespace bestiary {

// One term of a sheet's legend and what it means, as the program works it
// out (UTF-8, plain text with nothing that Markdown would read as markup).
struct LegendTerm {
  std::string_view term;
  std::string_view text;
};

// The legend the printed sheets carry and the docs repeat word for word.
std::span<const LegendTerm> sheetLegend();

// The legend as a compact HTML block for a printed page.
std::string_view htmlSheetLegend();

}  // namespace bestiary
