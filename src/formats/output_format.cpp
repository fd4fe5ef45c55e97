/*
 * Keeps the one table of output formats that the lookup by name, the list of names and the span
 * given to callers all read, so a new row reaches all three. A row carries function pointers that
 * open a stream or write a table, null where the format has none. Apart from the table, a loop
 * feeds sheets one at a time to an open stream and then finishes it.
 */
#include "formats/output_format.h"

#include <utility>

#include "formats/booklet.h"
#include "formats/export_stream.h"
#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/markdown_sheet.h"
#include "text/comma_list.h"

namespace bestiary {

namespace {

// Leaves out the options, which openDocStream is not given, so that the function fits the
// openStream pointer.
std::unique_ptr<SheetStreamWriter> docStream(ByteSink sink, const StreamOptions&) {
  return openDocStream(std::move(sink));
}

std::unique_ptr<SheetStreamWriter> textStream(ByteSink sink, const StreamOptions&) {
  return openTextStream(std::move(sink));
}

// Rows that stop after six values leave both booklet pointers null by their default, so callers
// must test them first.
constexpr OutputFormat kFormats[] = {
    {"text", ".txt", "Text", "text/plain; charset=utf-8", textStream, encounterTableText},
    {"doc", ".DOC", ".DOC", "application/octet-stream", docStream, nullptr},
    {"json", ".json", "JSON", "application/json", openJsonStream, encounterTableJson},
    {"markdown", ".md", "Markdown", "text/markdown; charset=utf-8", openMarkdownStream, encounterTableMarkdown,
     openMarkdownBooklet, encounterTableMarkdown},
    {"html", ".html", "HTML", "text/html; charset=utf-8", openHtmlStream, encounterTableHtml, openHtmlBooklet,
     encounterTableBookletHtml},
};

}  // namespace

void streamSheets(SheetStreamWriter& stream, long count, const std::function<Sheet()>& nextSheet) {
  for (long i = 0; i < count; ++i) {
    std::optional<Sheet> sheet;
    try {
      sheet = nextSheet();
    } catch (...) {
      // The stream may still hold the last sheet added; finishing writes it out before the same
      // exception goes on to the caller.
      stream.finish();
      throw;
    }
    stream.add(*sheet);
  }
  stream.finish();
}

std::string layoutOptionOf(Layout layout) { return layout == Layout::cards ? " --layout cards" : ""; }

std::span<const OutputFormat> outputFormats() { return kFormats; }

const OutputFormat* outputFormatNamed(std::string_view name) {
  for (const OutputFormat& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

std::string outputFormatNames() {
  return commaList(kFormats, [](const OutputFormat& format) { return format.name; });
}

}  // namespace bestiary
