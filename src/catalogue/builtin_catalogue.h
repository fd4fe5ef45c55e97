#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/habitat_table.h"

namespace bestiary {

// The built-in catalogue text (plain ASCII, so the same bytes in code page
// 437): the 15 habitat rows, then the six creature sets in menu order, each
// ending with its terminator record. Every creature record is 25 items, the
// last one its description.
std::string_view builtinCatalogue();

// Where each section starts in builtinCatalogue(), found by scanning the text
// itself so the offsets can never drift from the data.
std::uint64_t habitatSectionOffset();
// set 1 to 6, in menu order; fault 5 for any other set.
std::uint64_t creatureSetOffset(int set);

// The fifteen habitats, read from the catalogue as the encounter generator
// reads them.
HabitatTable builtinHabitatTable();

// The record that ends every set, in the catalogue's item syntax (25 items,
// without the comma after the last).
std::string_view setTerminatorRecord();

}  // namespace bestiary
