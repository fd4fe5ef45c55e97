#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// What a card says besides its sheet: the seed, its id for links (empty for
// none), a line under its title (an individual's place in its group, UTF-8;
// empty for none), and the paper a quarter of which it fills.
struct CardOptions {
  std::optional<int> seed;
  std::string anchor;
  std::string subtitle;
  Paper paper = Paper::a4;
};

// How many bytes of its description a card has room for once every number
// of the sheet is on it, on a quarter of that paper.
std::size_t cardDescriptionRoom(const Sheet& sheet, const CardOptions& options);

// A description as a card prints it: whole when it fits the room, else cut
// at the last blank that leaves room for an ellipsis, which ends it.
struct CardDescription {
  std::string text;
  bool cut = false;
};
CardDescription cardDescription(std::string_view description, std::size_t room);

// One creature as a compact card: every number of its play sheet, its
// attack row, a box to tick per wound mark (each named for a screen reader),
// its skills and abilities, its description (cut to the card's room, which
// the card then says) and a footer saying what rolls it again. cellClasses
// place it in its page's grid for the cut lines: "l" in the left column,
// "t" in the top row.
std::string htmlCard(const Sheet& sheet, const CardOptions& options, std::string_view cellClasses);

}  // namespace bestiary
