#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/output_format.h"

namespace bestiary {

// A booklet: one document for a whole set or encounter, to print or read as
// a book. A title page with the seed, a contents list linking to every
// creature, then each creature on a page of its own. Only HTML and Markdown
// have booklets.
struct BookletCover {
  std::string title;           // UTF-8: "Set 3 Monsters", "Habitat 5 Grassland, Savanna"
  std::string rollAgain;       // the command line that writes the booklet again
  std::vector<std::string> contents;  // UTF-8: each creature's name, in order
  std::string frontMatter;     // a whole section before the sheets (the 2D6 table), in the format; may be empty
};

// Whether the format has booklets.
bool hasBooklet(const OutputFormat& format);

// A stream writing the booklet's cover and contents at once and then each
// sheet added, as its own page; the first sheet added is contents entry 1.
std::unique_ptr<SheetStreamWriter> openBooklet(const OutputFormat& format, ByteSink sink, const StreamOptions& options,
                                               BookletCover cover);

}  // namespace bestiary
