#pragma once

#include <set>
#include <string>
#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "text/numeric_template.h"

namespace bestiary {

// The export file's name: the creature's name as stored (trailing blanks kept)
// and ".DOC". Path separators and control characters become "_" so that the
// file always stays in the export directory. The name is UTF-8, as the sheet
// holds it.
std::string exportFileName(std::string_view exportName);
// The same name without its extension, for exports in other formats.
std::string exportFileStem(std::string_view exportName);

// A file name no earlier file of one export has: STEM and the extension, or
// STEM-2, STEM-3 and so on when that is taken (two creatures of a set may
// share a name). The name given is added to taken.
std::string distinctFileName(std::string_view stem, std::string_view extension, std::set<std::string>& taken);

// The values of the trailer, the closing lines, the sheet holds apart.
ExportTrailer buildExportTrailer(const CreatureRecord& creature);

// The field of the trailer's melee level.
const NumericField& meleeLevelField();

// The bytes key P writes for a sheet, appended: the sheet with its file-only
// rows, the description box when there is a description, and the trailer
// from "CT,1" to "END,0"; code page 437 with CR LF line ends. A fault (a
// character the code page lacks) leaves the bytes as they were.
void appendExportDocument(std::string& bytes, const Sheet& sheet);
// The same document as UTF-8 text, appended: its bytes read as code page 437,
// each CR LF one LF.
void appendExportText(std::string& bytes, const Sheet& sheet);

}  // namespace bestiary
