#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "formats/output_format.h"

namespace bestiary {

// A booklet: one document for a whole set or encounter, to print or read as
// a book. A title page with the seed, a contents list linking to every
// creature, then each creature on a page of its own. Only HTML and Markdown
// have booklets.
struct BookletCover {
  std::string title;           // UTF-8: "Set 3 Monsters", "Habitat 5 Grassland, Savanna"
  std::string rollAgain;       // the command line that writes the booklet again
  // The creatures the contents list: how many, and each one's name (UTF-8),
  // asked for in order while the list is written, so that a long list is
  // never held whole.
  std::size_t contentsCount = 0;
  std::function<std::string()> nextContentsName;
  std::string frontMatter;     // a whole section before the sheets (the 2D6 table), in the format; may be empty
};

// Whether the format has booklets.
bool hasBooklet(const OutputFormat& format);

// A stream writing the booklet's cover and contents at once, in pieces as
// they are made, and then each sheet added, as its own page; the first sheet
// added is contents entry 1.
std::unique_ptr<SheetStreamWriter> openBooklet(const OutputFormat& format, ByteSink sink, const StreamOptions& options,
                                               BookletCover cover);

}  // namespace bestiary
