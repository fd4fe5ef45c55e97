/*
 * Maps a SheetFormat from its name and to its extension and writers. The name chain and the three
 * switches each list the same formats, so a new one needs an entry in all four. Documents come
 * back as one whole string.
 */
#include "formats/sheet_format.h"

#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/markdown_sheet.h"

namespace bestiary {

std::optional<SheetFormat> sheetFormatNamed(std::string_view name) {
  if (name == "json") return SheetFormat::json;
  if (name == "markdown") return SheetFormat::markdown;
  if (name == "html") return SheetFormat::html;
  return std::nullopt;
}

std::string_view fileExtension(SheetFormat format) {
  switch (format) {
    case SheetFormat::json: return ".json";
    case SheetFormat::markdown: return ".md";
    case SheetFormat::html: return ".html";
  }
  // Reached only by a value without a case above, which gives an empty extension.
  return "";
}

std::string writeSheets(SheetFormat format, const std::vector<SheetModel>& sheets, std::optional<int> seed) {
  switch (format) {
    case SheetFormat::json: return sheetsToJson(sheets, seed);
    // The seed goes to the JSON writer alone; Markdown and HTML output do not depend on it.
    case SheetFormat::markdown: return sheetsToMarkdown(sheets);
    case SheetFormat::html: return sheetsToHtml(sheets);
  }
  return "";
}

std::string writeEncounterTable(SheetFormat format, const EncounterTable& table) {
  switch (format) {
    case SheetFormat::json: return encounterTableJson(table);
    case SheetFormat::markdown: return encounterTableMarkdown(table);
    case SheetFormat::html: return encounterTableHtml(table);
  }
  return "";
}

}  // namespace bestiary
