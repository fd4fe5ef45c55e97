#pragma once

#include <memory>
#include <string>

#include "formats/output_format.h"

namespace bestiary {

// The sheets as one self-contained HTML page fit to print: black on white,
// no external files, fonts or scripts, each sheet on an A4 page of its own.
std::unique_ptr<SheetStreamWriter> openHtmlStream(ByteSink sink);

// Text escaped for HTML content and attribute values.
std::string htmlText(const std::string& utf8Text);

// The page around the given body sections, with the print style sheet, and
// its two halves.
std::string htmlPage(const std::string& title, const std::string& sections);
std::string htmlPageHead(const std::string& title);
std::string htmlPageTail();

}  // namespace bestiary
