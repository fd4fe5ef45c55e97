/*
 * Writes a built-in set as CSV text, on the catalogue's scale or the sheet's. Both exports seek
 * the set's start in the catalogue, take 25 items per creature and stop at the set's terminator.
 * The catalogue export copies the items as text, while the sheet export converts each record and
 * writes its numbers through helpers that test the decimal text by reading it back.
 */
#include "sets/set_export.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "catalogue/menu_sets.h"
#include "rules/set_terminator.h"
#include "sets/set_columns.h"
#include "sets/user_set.h"
#include "sources/catalogue_reader.h"
#include "text/cp437.h"
#include "text/csv_text.h"

namespace bestiary {

// Names no scale column, which readSetFile takes as the catalogue's scale. Kind closes each row,
// so 25 items and kind match the header's 26 fields.
std::string builtinSetFile(int set) {
  const std::uint64_t start = creatureSetOffset(set);
  std::string file;
  for (const SetColumn& column : kSetColumns) file += std::string(column.name) + ",";
  file += std::string(kKindColumn) + "\r\n";
  const std::string_view kind = modeLetterOf(static_cast<float>(set)) == "M" ? kPeople : kAnimals;

  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(start);
  for (;;) {
    std::string row;
    for (int column = 0; column < kRecordColumns; ++column) {
      const std::string item = reader.readCatalogueText();
      // Only a record's first item can end the set; testing it at once means nothing beyond the
      // terminator is read and no partial row is kept.
      if (column == 0 && isSetTerminator(item)) return file;
      row += csvField(utf8Of(item)) + ",";
    }
    file += row + std::string(kind) + "\r\n";
  }
}

namespace {

// The shortest decimal the catalogue's reading turns back into the value,
// without an exponent; nine digits where that one would not do.
std::string exactNumberText(float value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  std::string shortest(text, written.ptr);
  const std::string item = shortest + ",";
  CatalogueReader reader(item);
  // The shortest digits are promised to round-trip through std::from_chars; the catalogue's own
  // reader may round otherwise, so it decides.
  if (reader.readCatalogueNumber() == value) return shortest;
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// The fewest decimals of the kilograms that give the pounds back exactly.
std::string kilogramsText(double kilograms, float pounds) {
  char text[64];
  // Tries 12.5 as "12", then "12.5", and stops at the first text whose pounds equal the record's.
  // If none does, the text with 17 decimals stays in the buffer and is returned.
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, kilograms);
    double read = 0;
    std::from_chars(text, text + std::strlen(text), read);
    if (poundsOfKilograms(read) == pounds) return text;
  }
  return text;
}

}  // namespace

std::string builtinSheetScaleFile(int set) {
  const std::uint64_t start = creatureSetOffset(set);
  std::string file;
  for (const SheetScaleColumn& column : kSheetColumns) file += std::string(column.name) + ",";
  file += std::string(kKindColumn) + "," + std::string(kScaleColumn) + "\r\n";
  const std::string_view kind = modeLetterOf(static_cast<float>(set)) == "M" ? kPeople : kAnimals;

  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(start);
  for (;;) {
    std::vector<std::string> items;
    for (int column = 0; column < kRecordColumns; ++column) items.push_back(reader.readCatalogueText());
    if (isSetTerminator(items.front())) return file;
    // The raw items are kept beside the converted record, as the row below takes its numbers from
    // the conversion but most texts from the items.
    UserSetItems record(items);
    CreatureRecord converted;
    convertRecord(record, converted);
    const SheetScaleCreature creature = sheetScaleOf(converted);
    // Follows kSheetColumns from strength_low to move; another order would put values under the
    // wrong headings.
    const float numbers[] = {creature.strengthLow,  creature.strengthHigh, creature.dexterity,
                             creature.meleeLevel,   creature.intelligence, creature.enduranceLow,
                             creature.enduranceHigh, creature.armour,      creature.move};
    std::string row = csvField(utf8Of(creature.name)) + ",";
    for (const float number : numbers) row += exactNumberText(number) + ",";
    row += kilogramsText(creature.weightLowKg, converted.weightMin) + "," +
           kilogramsText(creature.weightHighKg, converted.weightMax) + ",";
    // The catalogue's texts as it holds them: the reach before its to-hit
    // number, the skills before the defaults and the melee skill; attack 1 is
    // the empty attack of the sheet's scale.
    const std::string attack = items[20] == "1" ? std::string() : items[20];
    // Items 15 and 14 are reach and damage_type, swapped around legs because the sheet's columns
    // run in that order.
    row += csvField(utf8Of(items[15])) + "," + exactNumberText(creature.legs) + "," + csvField(utf8Of(items[14])) +
           "," + csvField(utf8Of(attack)) + ",";
    for (const int text : {22, 23, 24}) row += csvField(utf8Of(items[static_cast<std::size_t>(text)])) + ",";
    file += row + std::string(kind) + "," + std::string(kSheetScale) + "\r\n";
  }
}

}  // namespace bestiary
