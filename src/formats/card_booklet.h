#pragma once

#include <memory>
#include <span>
#include <string>

#include "formats/output_format.h"
#include "formats/sheet_group.h"
#include "sheet/sheet.h"

namespace bestiary {

// A booklet as cards, four to a printed page in two columns and two rows
// with dashed lines to cut along: the cover (title, seed, the command that
// writes it again, the contents, the 2D6 table) and the legend fill the
// first cells (the cover takes pages of its own when its contents are too
// long for a cell), then every creature's card.
std::unique_ptr<SheetStreamWriter> openHtmlCardBooklet(ByteSink sink, const StreamOptions& options, BookletCover cover);

// The same booklet of sheets at hand, in one call.
void writeCardBooklet(const ByteSink& sink, std::span<const Sheet> sheets, const StreamOptions& options,
                      BookletCover cover);

// A group as cards: a cell with the group's title, origin, note, command and
// legend, then a card per individual, headed by its place and rerolls.
std::string groupCardsHtml(const SheetGroup& group);
// The same cells without the document around them, for a page of its own.
std::string groupCardCells(const SheetGroup& group);

// The style element of card pages on that paper, for a page head.
std::string htmlCardStyle(Paper paper);
// Its rules alone, for a page that writes its own style element.
std::string htmlCardStyleRules(Paper paper);

}  // namespace bestiary
