#include "formats/html_booklet_cover.h"

#include "formats/html_sheet.h"
#include "text/blanks_trimmed.h"

namespace bestiary {

namespace {

// The contents are handed on in pieces of about this size.
constexpr std::size_t kContentsPieceBytes = 64 * 1024;

}  // namespace

std::string bookletAnchorOf(std::size_t index) { return "creature-" + std::to_string(index + 1); }

void appendHtmlBookletCover(std::string& html, const BookletCover& cover, std::optional<int> seed, const ByteSink& sink) {
  // Title, contents and table share the first page as far as they fit.
  html += "<section class=\"page\"><h1>" + htmlText(cover.title) + "</h1>";
  if (seed) html += "<p>Seed " + std::to_string(*seed) + "</p>";
  if (!cover.rollAgain.empty()) html += "<p>Rolled again with <code>" + htmlText(cover.rollAgain) + "</code></p>";
  html += "<h2>Contents</h2><ol>";
  for (std::size_t i = 0; i < cover.contentsCount; ++i) {
    html += "<li><a href=\"#" + bookletAnchorOf(i) + "\">" + htmlText(std::string(blanksTrimmed(cover.nextContentsName()))) + "</a></li>";
    if (html.size() >= kContentsPieceBytes) {
      sink(html);
      html.clear();
    }
  }
  html += "</ol>" + cover.frontMatter + "</section>\n";
}

std::string htmlBookletCover(const BookletCover& cover, std::optional<int> seed) {
  std::string whole;
  std::string html;
  appendHtmlBookletCover(html, cover, seed, [&whole](std::string_view piece) { whole += piece; });
  return whole + html;
}

}  // namespace bestiary
