#include "formats/wound_effect_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/plain_number.h"

namespace bestiary {
namespace {

// Escapes every letter 'e' and every '>' of a text, so that the texts'
// own escapes show.
void bracketed(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == 'e' || c == '>') {
      out.append("[").append(1, c).append("]");
    } else {
      out += c;
    }
  }
}

// The grid's runs, made once for a document, with a sheet's numbers between
// them, are its rows cell by cell, wrapped and escaped as the document asks.
TEST(WoundEffectRuns, WithTheNumbersBetweenThemAreTheRowsWrappedAndEscaped) {
  const SheetWoundEffects effects{{4.4f, 4}, {12.6f, 13}, {-3, -3}, {8, 8}, {160, 160}, {2400, 2400}};
  const WoundEffectRuns runs = woundEffectRuns({"<tr>", "<td>", "</td>", "</tr>\n", bracketed});
  std::string grid = runs[0];
  const auto numbers = woundEffectNumbers(effects);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    appendPrintedNumber(grid, *numbers[i], SheetField::woundEffect);
    grid += runs[i + 1];
  }
  std::string expected;
  for (const WoundEffectRow& row : woundEffectRows(effects)) {
    expected += "<tr>";
    for (const std::string& cell : row) {
      expected += "<td>";
      bracketed(expected, cell);
      expected += "</td>";
    }
    expected += "</tr>\n";
  }
  EXPECT_EQ(grid, expected);
  EXPECT_NE(expected.find("<td>[>]4 major</td>"), std::string::npos) << expected;
  EXPECT_NE(expected.find("<td>[>]%160 to %2400</td>"), std::string::npos) << expected;  // wider than the field
}

}  // namespace
}  // namespace bestiary
