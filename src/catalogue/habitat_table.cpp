/*
 * Fills the habitat rows in order from wherever the reader stands, and later finds a row by its
 * one-based number.
 */
#include "catalogue/habitat_table.h"

#include "text/conversions.h"
#include "text/fault.h"

namespace bestiary {

HabitatTable readHabitatTable(CatalogueReader& reader) {
  HabitatTable habitats;
  for (HabitatRow& row : habitats) {
    row.name = reader.readCatalogueText();
    row.encounterNumber = reader.readCatalogueNumber();
    row.subtypeModifier = reader.readCatalogueNumber();
    row.sizeModifier = reader.readCatalogueNumber();
  }
  return habitats;
}

const HabitatRow& habitatRow(const HabitatTable& habitats, float habitatNumber) {
  const auto number = roundToWhole(habitatNumber);
  // The range is tested after rounding, so 15.4 finds the last row while 15.5 becomes 16 and
  // faults.
  if (number < 1 || number > kHabitatCount) throw Fault(fault::kSubscriptOutOfRange);
  return habitats[static_cast<std::size_t>(number - 1)];
}

}  // namespace bestiary
