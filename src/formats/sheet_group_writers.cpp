/*
 * Finds a group writer by format name in one constant table, which also supplies the list of
 * names, so that lookup and error line agree.
 */
#include <array>
#include <utility>

#include "formats/sheet_group.h"
#include "text/comma_list.h"

namespace bestiary {

namespace {

constexpr std::array<std::pair<std::string_view, GroupWriter>, 4> kGroupWriters = {{
    {"text", groupText}, {"json", groupJson}, {"markdown", groupMarkdown}, {"html", groupHtml}}};

}  // namespace

GroupWriter groupWriterOf(std::string_view formatName) {
  for (const auto& [name, writer] : kGroupWriters) {
    // The match is exact, case included.
    if (name == formatName) return writer;
  }
  return nullptr;
}

std::string groupFormatNames() {
  return commaList(kGroupWriters, [](const auto& entry) { return entry.first; });
}

}  // namespace bestiary
