/*
 * Puts two views of a booklet into one page: a contents list with links and downloads, and after
 * it the cover and full sheets for print. bookletPage writes the first, printedPages the second,
 * and sitePage wraps both in the site's frame for the chosen paper.
 */
#include "web/booklet_page.h"

#include "formats/html_booklet_cover.h"
#include "formats/html_sheet.h"
#include "text/cp437.h"
#include "web/site_page.h"

namespace bestiary::web {

namespace {

// Address and text both pass through htmlText here, so callers hand them over unescaped.
std::string anchorLink(const std::string& address, const std::string& text, bool download = false) {
  return "<a href=\"" + htmlText(address) + "\"" + (download ? " download" : "") + ">" + htmlText(text) + "</a>";
}

// The booklet's pages as the command line's HTML booklet lays them out: its
// cover, then the sheets the contents link to.
std::string printedPages(const BookletView& booklet) {
  std::string html = booklet.cover;
  for (std::size_t i = 0; i < booklet.sheets.size(); ++i) {
    // The anchor comes from the sheet's index, counted from 0, so the sheets must stay in the
    // order the cover's contents list them.
    html += htmlSheetSection(booklet.sheets[i], booklet.seed, bookletAnchorOf(i), true);
  }
  return html;
}

}  // namespace

std::string bookletPage(const BookletView& booklet, Paper paper) {
  std::string body = "<nav>" + keyLink("/?seed=" + std::to_string(booklet.seed), "R", "Menu", "R") +
                     "<button type=\"button\" data-print>Print</button></nav>\n<div class=\"booklet-view\"><h1>" +
                     htmlText(booklet.title) + "</h1>\n<p>Seed " + std::to_string(booklet.seed) +
                     ". Print gives the booklet: a page of its title and contents, then a sheet a page.</p>\n"
                     "<h2>Contents</h2><ol class=\"entries\">\n";
  // `addresses` runs parallel to `sheets` and must hold at least as many items.
  for (std::size_t i = 0; i < booklet.sheets.size(); ++i) {
    body += "<li>" + anchorLink(booklet.addresses[i], booklet.sheets[i].name) + "</li>\n";
  }
  body += "</ol>\n<nav class=\"downloads\" aria-label=\"Download\"><span>Download</span>" +
          anchorLink(booklet.htmlDownload, "HTML", true) + anchorLink(booklet.markdownDownload, "Markdown", true) +
          "</nav>\n<footer class=\"origin\"><code>" + htmlText(booklet.command) + "</code></footer></div>\n";
  return sitePage(booklet.title, paper, body + printedPages(booklet));
}

}  // namespace bestiary::web
