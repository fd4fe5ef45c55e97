#pragma once

#include <optional>
#include <string>

#include "sheet/sheet.h"

namespace bestiary {

// Where a sheet's creature comes from, for a page's footer (UTF-8):
// "Set 2 Dinosaurs, entry 1", "Habitat 5 Grassland, Savanna, animal 3",
// "Profile 777777"; empty when the sheet does not know.
std::string originText(const Sheet& sheet);

// The command line that rolls the same creature again, "bestiary sheet 2 1
// --seed 42"; empty without a seed or an origin.
std::string rollAgainCommand(const Sheet& sheet, std::optional<int> seed);

}  // namespace bestiary
