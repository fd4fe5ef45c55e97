#include "web/cards_page.h"

#include "formats/card_booklet.h"
#include "formats/html_sheet.h"
#include "web/site_page.h"

namespace bestiary::web {

namespace {

std::string listedLink(const std::string& address, const std::string& text, bool download = false) {
  return "<a href=\"" + htmlText(address) + "\"" + (download ? " download" : "") + ">" + htmlText(text) + "</a>";
}

// The card document's cells: what lies between its head and its tail, both
// of which this page has its own of.
std::string_view cellsOf(std::string_view document) {
  constexpr std::string_view bodyStart = "<body>\n";
  const std::size_t start = document.find(bodyStart);
  if (start == std::string_view::npos) return {};
  document.remove_prefix(start + bodyStart.size());
  const std::string tail = htmlPageTail();
  if (document.ends_with(tail)) document.remove_suffix(tail.size());
  return document;
}

// A style element's text without its tags.
std::string styleText(const std::string& element) {
  constexpr std::string_view open = "<style>";
  constexpr std::string_view close = "</style>\n";
  if (!element.starts_with(open) || !element.ends_with(close)) return element;
  return element.substr(open.size(), element.size() - open.size() - close.size());
}

}  // namespace

std::string cardsPageStyle(Paper paper) { return styleText(htmlCardStyle(paper)); }

std::string cardsPage(const CardsView& cards, Paper paper) {
  std::string body = "<nav>";
  for (const std::string& link : cards.links) body += link;
  body += "<button type=\"button\" data-print>Print</button></nav>\n<div class=\"cards-view\"><h1>" +
          htmlText(cards.title) + "</h1>\n<p>" + htmlText(cards.explanation) + "</p>\n<ol class=\"entries\">\n";
  for (std::size_t i = 0; i < cards.names.size(); ++i) {
    body += "<li>" + listedLink(cards.addresses[i], cards.names[i]) + "</li>\n";
  }
  body += "</ol>\n<nav class=\"downloads\" aria-label=\"Download\"><span>Download</span>" +
          listedLink(cards.htmlDownload, "HTML", true) + "</nav>\n<footer class=\"origin\"><code>" +
          htmlText(cards.command) + "</code></footer></div>\n<div class=\"printed-cards\">" +
          std::string(cellsOf(cards.document)) + "</div>\n";
  // The cards' grid is the paper's own, in the page's head as in the
  // command line's cards.
  std::string page = sitePage(cards.title, paper, body);
  page.insert(page.find("</head>"), htmlCardStyle(paper));
  return page;
}

}  // namespace bestiary::web
