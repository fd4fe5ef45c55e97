#pragma once

#include <memory>
#include <optional>

#include "formats/json_writer.h"
#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// One sheet as a JSON object (docs/json-format.md); seed is the start-up seed
// the sheet was rolled with, null without one.
void writeJsonSheet(JsonWriter& json, const Sheet& sheet, std::optional<int> seed);

// A stream of sheets as JSON: one object for a single sheet, an array of
// objects for any other number.
std::unique_ptr<SheetStreamWriter> openJsonStream(ByteSink sink, std::optional<int> seed);

}  // namespace bestiary
