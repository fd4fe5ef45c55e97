/*
 * Writes HTML and Markdown booklets piece by piece to a sink, so that the whole document is never
 * held in memory. The constructor sends the title and the contents, each add() sends one sheet,
 * and finish() sends what closes the document. The contents link to sheets not yet written, by
 * index alone, so the sheets must be added in the order in which the cover names them. Card
 * layouts go to the card booklet instead.
 */
#include "formats/booklet.h"

#include <utility>

#include "formats/card_booklet.h"
#include "formats/html_booklet_cover.h"
#include "formats/html_sheet.h"
#include "formats/markdown_sheet.h"
#include "text/blanks_trimmed.h"

namespace bestiary {

namespace {

// The contents are handed on in pieces of about this size.
constexpr std::size_t kPieceBytes = 64 * 1024;

// Hands on what is made so far once it is a piece's worth.
void sendPiece(const ByteSink& sink, std::string& made) {
  // Below the size nothing happens and the text keeps growing, so the caller has to send the
  // remainder itself.
  if (made.size() < kPieceBytes) return;
  sink(made);
  made.clear();
}

// The contents and the sheets both take their anchors from here, which is what makes the links
// meet their targets.
std::string anchorOf(std::size_t index) { return bookletAnchorOf(index); }

class HtmlBooklet final : public SheetStreamWriter {
 public:
  HtmlBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover)
      : sink_(std::move(sink)), options_(options) {
    std::string html = htmlPageHead(cover.title, options.paper, htmlLegendStyle(options.legend));
    // Uses sink_, as the parameter sink has already been moved from.
    appendHtmlBookletCover(html, cover, options.seed, sink_);
    sink_(html);
  }
  // written_ counts the sheets from 0, as the contents do their entries, so the third sheet gets
  // index 2 and the link of entry 3.
  void add(const Sheet& sheet) override { sink_(htmlSheetSection(sheet, options_.seed, anchorOf(written_++), options_.legend)); }
  void finish() override { sink_(htmlPageTail()); }

 private:
  ByteSink sink_;
  StreamOptions options_;
  std::size_t written_ = 0;
};

class MarkdownBooklet final : public SheetStreamWriter {
 public:
  MarkdownBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover)
      : sink_(std::move(sink)), options_(options) {
    std::string md = "# " + markdownEscaped(cover.title) + "\n\n";
    if (options.seed) md += "Seed " + std::to_string(*options.seed) + "\n\n";
    if (!cover.rollAgain.empty()) md += "Rolled again with `" + cover.rollAgain + "`\n\n";
    md += "---\n\n## Contents\n\n";
    for (std::size_t i = 0; i < cover.contentsCount; ++i) {
      // nextContentsName moves on with every call, so it is called exactly once for each entry, in
      // order. The number shown starts at 1, the anchor's index at 0.
      md += std::to_string(i + 1) + ". [" + markdownEscaped(std::string(blanksTrimmed(cover.nextContentsName()))) + "](#" + anchorOf(i) +
            ")\n";
      sendPiece(sink_, md);
    }
    md += "\n";
    // Goes in unescaped, unlike the title and the names, so it must already be Markdown.
    if (!cover.frontMatter.empty()) md += "---\n\n" + cover.frontMatter + "\n";
    sink_(md);
  }
  void add(const Sheet& sheet) override {
    sink_("---\n\n<a id=\"" + anchorOf(written_++) + "\"></a>\n\n" + markdownSheet(sheet, options_.seed));
  }
  // Nothing is left to send: add() holds nothing back and Markdown needs no closing.
  void finish() override {}

 private:
  ByteSink sink_;
  StreamOptions options_;
  std::size_t written_ = 0;
};

}  // namespace

bool hasBooklet(const OutputFormat& format) { return format.openBooklet != nullptr; }

// Calls through the format's pointer without a check, so hasBooklet() must be true for the format.
std::unique_ptr<SheetStreamWriter> openBooklet(const OutputFormat& format, ByteSink sink, const StreamOptions& options,
                                               BookletCover cover) {
  return format.openBooklet(std::move(sink), options, std::move(cover));
}

std::unique_ptr<SheetStreamWriter> openHtmlBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover) {
  if (options.layout == Layout::cards) return openHtmlCardBooklet(std::move(sink), options, std::move(cover));
  return std::make_unique<HtmlBooklet>(std::move(sink), options, std::move(cover));
}

std::unique_ptr<SheetStreamWriter> openMarkdownBooklet(ByteSink sink, const StreamOptions& options,
                                                       BookletCover cover) {
  return std::make_unique<MarkdownBooklet>(std::move(sink), options, std::move(cover));
}

}  // namespace bestiary
