#pragma once

#include <optional>
#include <string>

#include "formats/output_format.h"

namespace bestiary {

// The anchor of a booklet's creature, which its contents link: "creature-1".
std::string bookletAnchorOf(std::size_t index);

// The first page of an HTML booklet of sheets, appended to html: its title,
// the seed, the command that writes it again, the contents and the front
// matter. A long contents list is handed on to sink in pieces as it grows;
// what is left stays in html.
void appendHtmlBookletCover(std::string& html, const BookletCover& cover, std::optional<int> seed, const ByteSink& sink);

// The same page whole, for a page that prints it around sheets of its own.
std::string htmlBookletCover(const BookletCover& cover, std::optional<int> seed);

}  // namespace bestiary
