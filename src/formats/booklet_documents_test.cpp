#include "formats/booklet_documents.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/output_format.h"

namespace bestiary {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Every roll of an encounter booklet's table leads to the sheet or card of
// its row, on both layouts, for the whole table and for a booklet of fewer.
TEST(EncounterBooklet, EachRollOfTheTableLinksToItsAnimalInTheBooklet) {
  for (const Layout layout : {Layout::sheets, Layout::cards}) {
    for (const std::optional<long> count : {std::optional<long>{}, std::optional<long>{6}}) {
      StreamOptions options;
      options.seed = 42;
      options.layout = layout;
      std::string html;
      writeEncounterBooklet(5, count, StartSeed(42), options, *outputFormatNamed("html"),
                            [&html](std::string_view bytes) { html += bytes; });
      const int rows = count ? static_cast<int>(*count) : 11;
      const std::string where = layoutOptionOf(layout) + (count ? " --count 6" : " --table");
      for (int roll = 2; roll < 2 + rows; ++roll) {
        const std::string anchor = "creature-" + std::to_string(roll - 1);
        EXPECT_EQ(occurrences(html, "<a href=\"#" + anchor + "\" aria-label=\"Sheet, roll " + std::to_string(roll) + "\">"), 1u)
            << where << ", roll " << roll;
        EXPECT_EQ(occurrences(html, " id=\"" + anchor + "\""), 1u) << where << ", roll " << roll;
      }
      EXPECT_EQ(occurrences(html, "aria-label=\"Sheet, roll "), static_cast<std::size_t>(rows)) << where;
    }
  }
}

}  // namespace
}  // namespace bestiary
