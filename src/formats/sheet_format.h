#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/encounter_table.h"
#include "sheet/sheet_model.h"

namespace bestiary {

// The formats written from sheet models.
enum class SheetFormat { json, markdown, html };

// "json", "markdown" or "html"; nothing for any other name.
std::optional<SheetFormat> sheetFormatNamed(std::string_view name);

// The export file's extension: ".json", ".md", ".html".
std::string_view fileExtension(SheetFormat format);

// The sheets in the format, one document (see json_sheet.h, markdown_sheet.h,
// html_sheet.h); seed is recorded by the JSON only.
std::string writeSheets(SheetFormat format, const std::vector<SheetModel>& sheets, std::optional<int> seed);

// The encounter table in the format.
std::string writeEncounterTable(SheetFormat format, const EncounterTable& table);

}  // namespace bestiary
