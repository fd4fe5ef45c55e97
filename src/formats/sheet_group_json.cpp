/*
 * Writes the group as one JSON object, ended by a newline: the seed entry, the group's size, then
 * the sheets as an array in the group's order.
 */
#include "formats/json_sheet.h"
#include "formats/json_writer.h"
#include "formats/sheet_group.h"

namespace bestiary {

std::string groupJson(const SheetGroup& group) {
  std::string out;
  JsonWriter json(out);
  json.beginObject();
  writeJsonSeed(json, group.seed);
  json.key("group_size");
  json.integer(static_cast<long long>(group.individuals.size()));
  json.key("individuals");
  json.beginArray();
  for (const Sheet& sheet : group.individuals) writeJsonSheet(json, sheet, group.seed);
  json.endArray();
  json.endObject();
  return out + "\n";
}

}  // namespace bestiary
