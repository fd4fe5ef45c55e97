#pragma once

#include <string>

#include "sheet/sheet.h"

namespace bestiary::web {

// A sheet as the site shows it on a screen, to read at arm's length: every
// table with a caption and headers, the attributes one a row, each wound box
// named ("minor wound 3 of 9"). The printed page stays the play sheet.
std::string sheetView(const Sheet& sheet);
void appendSheetView(std::string& html, const Sheet& sheet);

}  // namespace bestiary::web
