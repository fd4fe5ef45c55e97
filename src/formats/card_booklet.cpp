/*
 * Lays a booklet or a group of creatures out as cards, four cells to a printed page. CardPages
 * tracks the page being filled: every cell asks it for a place first, which may close one page and
 * open the next in the HTML, and gets back the classes for its cut lines. A booklet sends its
 * cover, contents and legend from the constructor, then a card for each add(), and finish() closes
 * the last page. A group is built the same way, but into one string and without contents.
 */
#include "formats/card_booklet.h"

#include <utility>

#include "formats/html_booklet_cover.h"
#include "formats/html_card.h"
#include "formats/html_sheet.h"
#include "formats/sheet_legend.h"
#include "text/blanks_trimmed.h"

namespace bestiary {

namespace {

// Contents longer than this do not fit a cell (two columns of names; with
// the 2D6 table, four columns in a cell as wide as the page), and the cover
// takes pages of its own.
constexpr std::size_t kCellContents = 56;
// At one line a name, 24 names in four columns take 6 lines, leaving room for the table; 56 in two
// columns take 28.
constexpr std::size_t kWideCellContents = 24;

// The contents are handed on in pieces of about this size.
constexpr std::size_t kCardPieceBytes = 64 * 1024;

// The printed page is a fixed grid of four cells a little shorter than the
// page's room (its height less the margins), so that rounding never pushes
// a grid onto a page of its own.
std::string cardStyleRules(Paper paper) {
  // Letter is 279.4mm high, less two margins of 10mm 259.4mm, hence 258mm. A4 is 297mm, which
  // leaves 277mm, hence 276mm. A change to the @page margin has to change both.
  const char* height = paper == Paper::letter ? "258mm" : "276mm";
  return std::string("\n@page { margin: 10mm; }\n"
                     ".cell { box-sizing: border-box; padding: 2.5mm 3mm; overflow: hidden; font-size: 7pt; "
                     "line-height: 1.2; }\n"
                     ".cell h1 { font-size: 12pt; margin: 0 0 1mm 0; }\n"
                     ".cell h2 { font-size: 9.5pt; margin: 0 0 0.4mm 0; }\n"
                     ".cell p { margin: 0.4mm 0; }\n"
                     ".cell table { margin: 0.4mm 0; }\n"
                     ".cell th, .cell td { padding: 0.1mm 0.8mm; border-width: 0.2mm; }\n"
                     ".cell .legend { font-size: 7pt; }\n"
                     ".wide { grid-column: 1 / -1; }\n"
                     ".duo { display: flex; flex-wrap: wrap; gap: 0 2mm; align-items: flex-start; }\n"
                     ".track { width: 100%; }\n"
                     ".track td.boxes { line-height: 1.2; word-spacing: -0.15em; }\n"
                     ".cell p.cut { font-style: italic; }\n"
                     ".cell footer { font-size: 6pt; border-top: 0.2mm solid #000; margin-top: 0.6mm; "
                     "padding-top: 0.3mm; }\n"
                     "ol.contents { columns: 2; margin: 0.5mm 0; padding-left: 2.2em; }\n"
                     ".wide ol.contents { columns: 4; }\n"
                     "@media print {\n"
                     "  section.cards { display: grid; grid-template-columns: 1fr 1fr; grid-template-rows: 1fr 1fr; "
                     "height: ") +
         height +
         "; break-inside: avoid; page-break-inside: avoid; }\n"
         "  section.cards + section.cards, section.page + section.cards { break-before: page; "
         "page-break-before: always; }\n"
         "  .cell.l { border-right: 0.25mm dashed #000; }\n"
         "  .cell.t { border-bottom: 0.25mm dashed #000; }\n"
         "}\n"
         "@media screen {\n"
         "  section.cards { display: grid; grid-template-columns: repeat(auto-fill, minmax(19rem, 1fr)); gap: 1rem; "
         "margin: 1rem 0; }\n"
         "  .cell { border: 0.1rem dashed #555; font-size: 10pt; overflow-x: auto; }\n"
         "}\n";
}

std::string cardStyle(Paper paper) { return "<style>" + cardStyleRules(paper) + "</style>\n"; }

// The cells of the printed pages, four to a page: which page a cell opens
// and where it stands, for its cut lines.
class CardPages {
 public:
  // Opens a page where the cell does not fit the one open; returns the
  // cell's classes.
  std::string place(std::string& html, std::size_t span) {
    // A booklet with a wide cover and a legend fills slots 0 and 1 with the cover, 2 with the
    // legend and 3 with the first card; for the second card 4 + 1 exceeds 4, so a new page begins.
    if (!open_ || slot_ + span > kCells) {
      close(html);
      html += "<section class=\"cards\">";
      open_ = true;
      slot_ = 0;
    }
    // Slots 0 and 2 are the left column and get the cut line on their right; slots 0 and 1 are the
    // top row and get the one below. A wide cell has no neighbour beside it, so it takes no "l".
    // It must start at an even slot to match the grid, which holds as it is only used for a cover,
    // at slot 0.
    std::string classes = span > 1 ? "wide" : slot_ % 2 == 0 ? "l" : "";
    if (slot_ < 2) classes += classes.empty() ? "t" : " t";
    slot_ += span;
    return classes;
  }

  // Does nothing when no page is open, so place() may call it before the first page. The slot is
  // left as it is, since place() resets it when it opens a page.
  void close(std::string& html) {
    if (open_) html += "</section>\n";
    open_ = false;
  }

 private:
  static constexpr std::size_t kCells = 4;
  std::size_t slot_ = 0;
  bool open_ = false;
};

// Opens a cell of the given span: the page when it begins one, then the cell.
void openCell(std::string& html, CardPages& pages, std::size_t span, const std::string& kind) {
  // Has to run before the div is added, as it may write the section tags that go in front of it.
  // The classes follow kind directly, so a kind that is not empty must end in a blank.
  const std::string classes = pages.place(html, span);
  html += "<div class=\"cell " + kind + classes + "\">";
}

class HtmlCardBooklet final : public SheetStreamWriter {
 public:
  HtmlCardBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover)
      : sink_(std::move(sink)), options_(options) {
    // With cellsOnly the head is left out here and the tail in finish(), so the caller's page has
    // to supply the style as well.
    std::string html = options.cellsOnly ? std::string()
                                         : htmlPageHead(cover.title, options.paper,
                                                        htmlLegendStyle(options.legend) + cardStyle(options.paper));
    // Front matter, such as the encounter table, is what makes the cover two cells wide and lowers
    // the number of names that fit.
    const bool wide = !cover.frontMatter.empty();
    const bool inCell = cover.contentsCount <= (wide ? kWideCellContents : kCellContents);
    if (inCell) {
      openCell(html, pages_, wide ? 2 : 1, "cover ");
    } else {
      // This section is not one of CardPages' pages and uses no slot, so the next cell opens a
      // fresh grid, which the style puts on a new printed page.
      html += "<section class=\"page\">";
    }
    html += "<h1>" + htmlText(cover.title) + "</h1>";
    if (options.seed) html += "<p>Seed " + std::to_string(*options.seed) + "</p>";
    if (!cover.rollAgain.empty()) html += "<p>Rolled again with <code>" + htmlText(cover.rollAgain) + "</code></p>";
    html += "<h2>Contents</h2><ol class=\"contents\">";
    for (std::size_t i = 0; i < cover.contentsCount; ++i) {
      html += "<li><a href=\"#" + bookletAnchorOf(i) + "\">" +
              htmlText(std::string(blanksTrimmed(cover.nextContentsName()))) + "</a></li>";
      // A piece may end inside the open list; the sink gets the pieces in order, so the tags still
      // match once they are joined.
      if (html.size() >= kCardPieceBytes) {
        sink_(html);
        html.clear();
      }
    }
    // The closing tag has to match the one chosen by inCell above. The front matter goes in
    // unescaped, so it must already be HTML.
    html += "</ol>" + cover.frontMatter + (inCell ? "</div>\n" : "</section>\n");
    if (options.legend) {
      // The legend takes a slot of its own: after a narrow cover two cards still fit on the first
      // page, after a wide one only one.
      openCell(html, pages_, 1, "");
      html += std::string(htmlSheetLegend()) + "</div>\n";
    }
    sink_(html);
  }

  void add(const Sheet& sheet) override {
    std::string html;
    const CardOptions card{options_.seed, bookletAnchorOf(written_++), "", options_.paper};
    // Called before the card is added, because the tags that change the page must stand in front
    // of it. The classes go to htmlCard, so openCell is not used here.
    const std::string classes = pages_.place(html, 1);
    html += htmlCard(sheet, card, classes);
    sink_(html);
  }

  void finish() override {
    std::string html;
    // The last page may hold fewer than four cells, and without this its section would stay open.
    pages_.close(html);
    if (!options_.cellsOnly) html += htmlPageTail();
    sink_(html);
  }

 private:
  ByteSink sink_;
  StreamOptions options_;
  CardPages pages_;
  std::size_t written_ = 0;
};

}  // namespace

std::string htmlCardStyle(Paper paper) { return cardStyle(paper); }

std::string htmlCardStyleRules(Paper paper) { return cardStyleRules(paper); }

std::unique_ptr<SheetStreamWriter> openHtmlCardBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover) {
  return std::make_unique<HtmlCardBooklet>(std::move(sink), options, std::move(cover));
}

// The cover must name as many creatures as there are sheets, in the same order, since the links go
// by position.
void writeCardBooklet(const ByteSink& sink, std::span<const Sheet> sheets, const StreamOptions& options,
                      BookletCover cover) {
  const auto booklet = openHtmlCardBooklet(sink, options, std::move(cover));
  for (const Sheet& sheet : sheets) booklet->add(sheet);
  booklet->finish();
}

// Gives the cells without a head, style or tail, for a page that has its own; groupCardsHtml adds
// them for a document that stands alone.
std::string groupCardCells(const SheetGroup& group) {
  const std::string title = group_lines::title(group);
  std::string html;
  CardPages pages;
  openCell(html, pages, 1, "cover ");
  html += "<h1>" + htmlText(title) + "</h1><p>" +
          htmlText(group_lines::origin(group)) + "</p>";
  if (!group.note.empty()) html += "<p>" + htmlText(group.note) + "</p>";
  if (!group.rollAgain.empty()) html += "<p>Rolled again with <code>" + htmlText(group.rollAgain) + "</code></p>";
  // Shares the cover's cell here, so it takes no slot away from the cards.
  if (group.legend) html += htmlSheetLegend();
  html += "</div>\n";
  for (std::size_t i = 0; i < group.individuals.size(); ++i) {
    const Sheet& sheet = group.individuals[i];
    // The anchors count from 1: the first creature is "individual-1".
    const CardOptions card{group.seed, "individual-" + std::to_string(i + 1), group_lines::heading(sheet, i),
                           group.paper};
    // The cover holds slot 0, so three cards fit on the first page and the fourth opens the
    // second.
    const std::string classes = pages.place(html, 1);
    html += htmlCard(sheet, card, classes);
  }
  pages.close(html);
  return html;
}

std::string groupCardsHtml(const SheetGroup& group) {
  return htmlPageHead(group_lines::title(group), group.paper, htmlLegendStyle(group.legend) + cardStyle(group.paper)) +
         groupCardCells(group) + htmlPageTail();
}

}  // namespace bestiary
