/*
 * Checks --layout against the rest of the command line and turns it into a Layout, with
 * layoutNames supplying the names its errors list.
 */
#include "cli/layout_choice.h"

#include "cli/usage_error.h"
#include "text/comma_list.h"

namespace bestiary::cli {

namespace {

std::string layoutChoices() {
  return "layouts: " + commaList(layoutNames(), [](const std::string& name) { return name; });
}

}  // namespace

const std::vector<std::string>& layoutNames() {
  static const std::vector<std::string> names = {"sheets", "cards"};
  return names;
}

Layout layoutOf(const Invocation& invocation) {
  const std::string& name = invocation.layout;
  if (name.empty()) return Layout::sheets;
  if (name != "sheets" && name != "cards") throw UsageError("unknown layout \"" + name + "\"; " + layoutChoices());
  // The format is compared as typed, so a command line without --format is refused here too.
  if (invocation.format != "html") {
    throw UsageError("--layout is for --format html: cards are printed pages; " + layoutChoices());
  }
  // A --group without a size still counts: the optional then holds an empty string.
  if (!invocation.booklet && !invocation.group) {
    throw UsageError("--layout is for --booklet or --group: one sheet is a page of its own; " + layoutChoices());
  }
  return name == "cards" ? Layout::cards : Layout::sheets;
}

}  // namespace bestiary::cli
