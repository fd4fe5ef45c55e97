/*
 * Wraps a body in the site's HTML frame and states the content policy that the frame's inline
 * styles must meet. openSitePage writes everything up to the start of main, the caller appends its
 * body, and closeSitePage adds the script and the tail; sitePage does the three in turn. The fixed
 * pieces are built on first use and shared by later pages. The policy names inline style blocks by
 * hash, so the bytes written and the bytes hashed must stay the same.
 */
#include "web/site_page.h"

#include "formats/card_booklet.h"
#include "formats/html_sheet.h"
#include "formats/html_style.h"
#include "web/content_policy.h"
#include "web/site_resources.h"

namespace bestiary::web {

namespace {

// The paper's page size, the one style block left in the page: the style
// sheet is the same for every paper.
constexpr HashSource pageSizeSource(Paper paper) {
  // The digest covers the three parts joined in this order, just as headAfterTitle writes them
  // inside the style element. A space or line break added in only one of the two places would make
  // the browser drop the page size.
  const auto parts = htmlStyleSheetParts(paper);
  return hashSource(sha256({parts[0], parts[1], parts[2]}));
}
constexpr HashSource kA4PageSizeSource = pageSizeSource(Paper::a4);
constexpr HashSource kLetterPageSizeSource = pageSizeSource(Paper::letter);

constexpr std::string_view kHeadToTitle =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";

constexpr std::string_view kHeadEndToMain = "</head>\n<body>\n<main>\n";

// What follows the title in the head, made once for each paper.
std::string headAfterTitle(Paper paper) {
  const SiteResource& style = siteStyleSheet();
  const auto size = htmlStyleSheetParts(paper);
  std::string head = "</title>\n<link rel=\"stylesheet\" href=\"";
  appendHtmlEscaped(head, resourceAddress(style));
  head.append("\" integrity=\"").append(style.integrity).append("\">\n<style>");
  head.append(size[0]).append(size[1]).append(size[2]);
  return head.append("</style>\n");
}

// Both heads are made on the first call for either paper, and the references stay good while the
// program runs. A paper other than letter gets the A4 head.
const std::string& headAfterTitleOf(Paper paper) {
  static const std::string a4 = headAfterTitle(Paper::a4);
  static const std::string letter = headAfterTitle(Paper::letter);
  return paper == Paper::letter ? letter : a4;
}

const std::string& pageClose() {
  static const std::string close = [] {
    const SiteResource& script = siteScript();
    std::string html = "</main>\n<script src=\"";
    appendHtmlEscaped(html, resourceAddress(script));
    html.append("\" integrity=\"").append(script.integrity).append("\"></script>\n");
    return html.append(htmlPageTail());
  }();
  return close;
}

// Room for the largest page, a sheet, so that writing it never moves it.
constexpr std::size_t kPageRoom = 24 << 10;

}  // namespace

const std::string& sitePolicy() {
  // The cards' grid depends on the paper and is made at run time, once.
  static const std::string policy =
      contentSecurityPolicy({kA4PageSizeSource, kLetterPageSizeSource,
                             hashSource(sha256({htmlCardStyleRules(Paper::a4)})),
                             hashSource(sha256({htmlCardStyleRules(Paper::letter)}))},
                            {}, OwnFiles::allowed);
  return policy;
}

std::string openSitePage(std::string_view title, Paper paper, std::string_view headStyle) {
  std::string page;
  page.reserve(kPageRoom);
  page.append(kHeadToTitle);
  appendHtmlEscaped(page, title);
  page.append(headAfterTitleOf(paper));
  // The title is escaped but headStyle goes in as it is: escaping could change the bytes that the
  // policy's hash was taken from.
  if (!headStyle.empty()) page.append("<style>").append(headStyle).append("</style>\n");
  page.append(kHeadEndToMain);
  return page;
}

void closeSitePage(std::string& page) { page.append(pageClose()); }

std::string sitePage(std::string_view title, Paper paper, std::string_view body, std::string_view headStyle) {
  std::string page = openSitePage(title, paper, headStyle);
  page.append(body);
  closeSitePage(page);
  return page;
}

// The texts are escaped here, so callers pass them plain: /sheet?seed=42&set=2 is written with
// &amp; before set. Escaping an address beforehand would do it twice.
void appendKeyLink(std::string& page, std::string_view address, std::string_view key, std::string_view label,
                   std::string_view keyName, bool download) {
  page.append("<a href=\"");
  appendHtmlEscaped(page, address);
  page.append("\" data-key=\"");
  appendHtmlEscaped(page, keyName);
  page.append(download ? "\" download><kbd>" : "\"><kbd>");
  appendHtmlEscaped(page, key);
  page.append("</kbd> ");
  appendHtmlEscaped(page, label);
  page.append("</a>");
}

std::string keyLink(std::string_view address, std::string_view key, std::string_view label, std::string_view keyName,
                    bool download) {
  std::string link;
  appendKeyLink(link, address, key, label, keyName, download);
  return link;
}

}  // namespace bestiary::web
