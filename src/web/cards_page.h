#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/output_format.h"

namespace bestiary::web {

// Cards as the site shows them: on screen what the print holds (a line on
// what prints, the creatures each linking to its own page, the download and
// the command that writes the same file); printed, the cards themselves,
// four to a page, as the command line's card document lays them out.
struct CardsView {
  std::string title;        // UTF-8
  std::string explanation;  // what the print holds
  std::string command;      // what writes the HTML download
  std::vector<std::string> names;      // UTF-8, a creature or an individual each
  std::vector<std::string> addresses;  // each one's own page
  std::string htmlDownload;
  std::string cells;  // the cards as the download prints them, without its head and tail
  std::vector<std::string> links;  // the page's navigation besides the menu, as anchors
};

std::string cardsPage(const CardsView& cards, Paper paper);

}  // namespace bestiary::web
