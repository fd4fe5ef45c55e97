#pragma once

#include <string>
#include <vector>

#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary::web {

// A booklet as the site shows it: on screen its contents, each a link to the
// creature's own page, its downloads and the command that writes the same
// file; printed, the booklet itself: its cover (title, contents, the 2D6
// table of a habitat), then a sheet a page.
struct BookletView {
  std::string title;    // UTF-8: "Set 3 Earth Animals"
  int seed = 0;
  std::string command;  // what writes the HTML booklet
  std::string cover;    // the printed first page, the HTML booklet's own
  std::vector<Sheet> sheets;
  std::vector<std::string> addresses;  // each sheet's own page
  std::string htmlDownload;
  std::string markdownDownload;
};

std::string bookletPage(const BookletView& booklet, Paper paper);

}  // namespace bestiary::web
