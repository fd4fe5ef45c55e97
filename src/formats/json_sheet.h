#pragma once

#include <memory>
#include <optional>

#include "formats/json_writer.h"
#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// Raised when a field changes meaning, shape or goes away (docs/json-format.md).
inline constexpr int kJsonFormatVersion = 2;

// One sheet as a JSON object (docs/json-format.md); seed is the start-up seed
// the sheet was rolled with, null without one.
void writeJsonSheet(JsonWriter& json, const Sheet& sheet, std::optional<int> seed);

// A sheet's text as a string without the blanks around it.
void writeJsonText(JsonWriter& json, std::string_view key, std::string_view utf8);

// The keys every JSON document starts with: "format_version" and "seed".
void writeJsonSeed(JsonWriter& json, std::optional<int> seed);
// The keys a sheet and an encounter-table row share, in one shape each:
// "weight_kg" and "weight_shown"; "wounds"; "attack"; the animal's "type",
// "subtype", "social", "number_met" and "movement".
void writeJsonWeight(JsonWriter& json, const Sheet& sheet);
void writeJsonWounds(JsonWriter& json, const Sheet& sheet);
void writeJsonAttack(JsonWriter& json, const Sheet& sheet);
void writeJsonAnimalKind(JsonWriter& json, const AnimalDetails& described);

// A stream of sheets as JSON: an array of objects, or one object for a
// single sheet when the caller did not ask for a list.
std::unique_ptr<SheetStreamWriter> openJsonStream(ByteSink sink, const StreamOptions& options);

}  // namespace bestiary
