#pragma once

#include <string>
#include <vector>

#include "sheet/sheet_model.h"

namespace bestiary {

// The sheets as one self-contained HTML page fit to print: black on white,
// no external files, fonts or scripts, each sheet on a page of its own (A4
// or Letter) with a page break between sheets.
std::string sheetsToHtml(const std::vector<SheetModel>& sheets);

// Text escaped for HTML content and attribute values.
std::string htmlText(const std::string& utf8Text);

// The page around the given body sections, with the print style sheet.
std::string htmlPage(const std::string& title, const std::string& sections);

}  // namespace bestiary
