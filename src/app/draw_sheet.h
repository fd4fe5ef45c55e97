#pragma once

#include "console/text_screen.h"
#include "sheet/sheet.h"

namespace bestiary {

// The sheet on a cleared screen, from its first row.
void drawSheet(TextScreen& screen, const Sheet& sheet);

}  // namespace bestiary
