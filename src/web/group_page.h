#pragma once

#include <optional>
#include <string>

#include "formats/sheet_group.h"
#include "web/addresses.h"

namespace bestiary::web {

// The steps to a group: those to its creature's first sheet (no rerolls),
// and its size, which an animal may leave out (its number met).
struct GroupSteps {
  SheetSteps creature;
  std::optional<int> size;
};

// The group's page, or with a format the group in it.
std::string groupAddress(const GroupSteps& steps, std::string_view format = "", bool download = false);

// The group's cards to print.
std::string groupCardsAddress(const GroupSteps& steps);

// The command line that writes the same group in the format (and layout, for
// HTML): what the page's downloads are, byte for byte.
std::string groupDownloadCommand(const SheetGroup& group, const GroupSteps& steps, std::string_view format, Paper paper,
                                 Layout layout = Layout::sheets);

// The page of a group to run a fight from: what the individuals share once,
// then each with its wound track to tick and a line for notes; a field to
// choose the size; the downloads and the command of the printed group.
std::string groupPage(const SheetGroup& group, const GroupSteps& steps, Paper paper);

}  // namespace bestiary::web
