#pragma once

#include <memory>
#include <optional>
#include <string>

#include "formats/output_format.h"

namespace bestiary {

// The sheets as GitHub-flavoured Markdown, one after another: a heading with
// the title, tables for the attributes, hit locations, wounds (a box to tick
// per mark), wound effects and attacks with the numbers signed as the sheet
// prints them, the skills and description as text, and a footer saying what
// rolls the creature again.
std::unique_ptr<SheetStreamWriter> openMarkdownStream(ByteSink sink, const StreamOptions& options);

// One sheet as such Markdown.
std::string markdownSheet(const Sheet& sheet, std::optional<int> seed);

// Text for a Markdown table cell or paragraph, with the characters that
// would end a cell or start markup escaped; markdownText takes code page 437
// text (a generated animal's details).
std::string markdownEscaped(const std::string& utf8Text);
std::string markdownText(const std::string& cp437Text);

}  // namespace bestiary
