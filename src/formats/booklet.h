#pragma once

#include <memory>

#include "formats/output_format.h"

namespace bestiary {

// Whether the format has booklets (HTML and Markdown do).
bool hasBooklet(const OutputFormat& format);

// The format's booklet stream; only for a format that has booklets.
std::unique_ptr<SheetStreamWriter> openBooklet(const OutputFormat& format, ByteSink sink, const StreamOptions& options,
                                               BookletCover cover);

// The booklets of each format that has them, for the format table.
std::unique_ptr<SheetStreamWriter> openHtmlBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover);
std::unique_ptr<SheetStreamWriter> openMarkdownBooklet(ByteSink sink, const StreamOptions& options,
                                                       BookletCover cover);

}  // namespace bestiary
