#pragma once

#include <memory>
#include <string>

#include "formats/output_format.h"

namespace bestiary {

// The sheets as GitHub-flavoured Markdown, one after another: a heading with
// the name, tables for the attributes, hit locations, wounds and attacks, and
// the skills and description as text.
std::unique_ptr<SheetStreamWriter> openMarkdownStream(ByteSink sink);

// Text for a Markdown table cell or paragraph, with the characters that
// would end a cell or start markup escaped; markdownText takes sheet text in
// code page 437.
std::string markdownEscaped(const std::string& utf8Text);
std::string markdownText(const std::string& cp437Text);

}  // namespace bestiary
