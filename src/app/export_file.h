#pragma once

#include <string>
#include <string_view>

#include "app/session.h"
#include "sheet/export_document.h"

namespace bestiary {

// Key P: opens the export file as channel 1 and makes it the current channel.
// A file that cannot be created is reported; when the user continues, the
// screen stays the current channel.
void startExport(Session& session);

// Writes the sheet, its description box and the closing
// record into the export file and completes the file. Returns false when a
// fault stopped the export and the user chose to continue: nothing is left on
// disk and the screen is the current channel again.
bool writeExport(Session& session, const Sheet& sheet);

}  // namespace bestiary
