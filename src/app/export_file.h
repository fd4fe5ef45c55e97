#pragma once

#include <string>
#include <string_view>

#include "app/session.h"

namespace bestiary {

// The export file's name: the creature's name as stored (trailing blanks kept)
// and ".DOC". Path separators and control characters become "_" so that the
// file always stays in the export directory; code page 437 letters become
// their UTF-8 form.
std::string exportFileName(std::string_view exportName);

// Key P: opens the export file as channel 1 and makes it the current channel.
// A file that cannot be created is reported; when the user continues, the
// screen stays the current channel.
void startExport(Session& session);

// Writes the sheet of the creature, its description box and the closing
// record into the export file and completes the file. Returns false when a
// fault stopped the export and the user chose to continue: nothing is left on
// disk and the screen is the current channel again.
bool writeExport(Session& session, const CreatureRecord& creature);

// The closing record after the sheet: a line end, "CT,1", the name, the
// profile code, the mode letter, melee level, armour, speed, "END,0".
void writeExportTail(Session& session, const CreatureRecord& creature);

}  // namespace bestiary
