#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/sheet_model.h"

namespace bestiary {

// The sheets as JSON (docs/json-format.md): one object for a single sheet,
// an array of objects for any other number. seed is the start-up seed the
// sheets were rolled with; without one the key holds null.
std::string sheetsToJson(const std::vector<SheetModel>& sheets, std::optional<int> seed);

}  // namespace bestiary
