#pragma once

#include <string>
#include <string_view>

#include "rules/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The export file's name: the creature's name as stored (trailing blanks kept)
// and ".DOC". Path separators and control characters become "_" so that the
// file always stays in the export directory; code page 437 letters become
// their UTF-8 form.
std::string exportFileName(std::string_view exportName);
// The same name without its extension, for exports in other formats.
std::string exportFileStem(std::string_view exportName);

// The sheet values of an entry: floored attributes, profile code, text count.
void prepareSheetValues(const CreatureRecord& creature, SheetValues& values);

// The closing record after the sheet: a line end, "CT,1", the name, the
// profile code, the mode letter, melee level, armour, speed, "END,0".
void writeExportTail(OutputChannels& out, std::string_view exportName, const SheetValues& values,
                     std::string_view modeLetter, const CreatureRecord& creature);

// The whole export to the current channel: the sheet with its file-only rows,
// the description box when there is a description, and the closing record.
// The values must have been prepared for the creature; the attack label they
// carry over from an earlier sheet is kept, as on the screen.
void writeExportDocument(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                         std::string_view modeLetter);

}  // namespace bestiary
