#pragma once

#include "app/session.h"
#include "sheet/export_document.h"

namespace bestiary {

// The sheet step: prepares the sheet values of an entry, writes its sheet to
// the current channel and acts on the keys (SPACE rerolls, P exports, a
// capital letter starts a jump, any other key leaves). Returns false when a
// pending jump skips this entry without showing it, true when the shown sheet
// was left.
bool showSheet(Session& session, float index);

}  // namespace bestiary
