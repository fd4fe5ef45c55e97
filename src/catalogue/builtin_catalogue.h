#pragma once

#include <cstdint>
#include <string_view>

namespace bestiary {

// The built-in catalogue text (code page 437): the habitat table, then the six
// creature sets, each ending with its terminator record.
std::string_view builtinCatalogue();

// Where each section starts in builtinCatalogue(), found in the text itself.
// set 1-6; the habitat table starts at 0.
std::uint64_t habitatSectionOffset();
std::uint64_t creatureSetOffset(int set);

// The description texts of the catalogue, by creature name as written in the
// catalogue (prefixes included); empty where a creature has none.
std::string_view descriptionOf(std::string_view catalogueName);

}  // namespace bestiary
