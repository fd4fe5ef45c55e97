#include "cli/layout_choice.h"

#include "cli/usage_error.h"

namespace bestiary::cli {

namespace {

const std::string kLayouts = "layouts: sheets, cards";

}  // namespace

Layout layoutOf(const Invocation& invocation) {
  const std::string& name = invocation.layout;
  if (name.empty()) return Layout::sheets;
  if (name != "sheets" && name != "cards") throw UsageError("unknown layout \"" + name + "\"; " + kLayouts);
  if (invocation.format != "html") {
    throw UsageError("--layout is for --format html: cards are printed pages; " + kLayouts);
  }
  if (!invocation.booklet && !invocation.group) {
    throw UsageError("--layout is for --booklet or --group: one sheet is a page of its own; " + kLayouts);
  }
  return name == "cards" ? Layout::cards : Layout::sheets;
}

std::string layoutOptionOf(Layout layout) { return layout == Layout::cards ? " --layout cards" : ""; }

}  // namespace bestiary::cli
