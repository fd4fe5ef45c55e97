/*
 * Builds the page for a set of cards from parts its caller has prepared: a list of creatures with
 * links and a download, then the cards themselves for print. Names, addresses and messages are
 * escaped on the way in, whereas navigation links and cells are inserted as they are.
 */
#include "web/cards_page.h"

#include "formats/card_booklet.h"
#include "formats/html_sheet.h"
#include "web/site_page.h"

namespace bestiary::web {

namespace {

std::string listedLink(const std::string& address, const std::string& text, bool download = false) {
  return "<a href=\"" + htmlText(address) + "\"" + (download ? " download" : "") + ">" + htmlText(text) + "</a>";
}

}  // namespace

std::string cardsPage(const CardsView& cards, Paper paper) {
  std::string body = "<nav>";
  // These are finished anchors, so whatever they contain must have been escaped when they were
  // made.
  for (const std::string& link : cards.links) body += link;
  body += "<button type=\"button\" data-print>Print</button></nav>\n<div class=\"cards-view\"><h1>" +
          htmlText(cards.title) + "</h1>\n<p>" + htmlText(cards.explanation) + "</p>\n<ol class=\"entries\">\n";
  // Each name is paired with the address at the same index, so `addresses` may not be shorter.
  for (std::size_t i = 0; i < cards.names.size(); ++i) {
    body += "<li>" + listedLink(cards.addresses[i], cards.names[i]) + "</li>\n";
  }
  body += "</ol>\n<nav class=\"downloads\" aria-label=\"Download\"><span>Download</span>" +
          listedLink(cards.htmlDownload, "HTML", true) + "</nav>\n<footer class=\"origin\"><code>" +
          htmlText(cards.command) + "</code></footer></div>\n<div class=\"printed-cards\">" +
          cards.cells + "</div>\n";
  // The cards' grid is the paper's own, in the page's head as in the
  // command line's cards.
  return sitePage(cards.title, paper, body, htmlCardStyleRules(paper));
}

}  // namespace bestiary::web
