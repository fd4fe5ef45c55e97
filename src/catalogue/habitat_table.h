#pragma once

#include <array>
#include <string>

#include "sources/catalogue_reader.h"

namespace bestiary {

// One habitat of the encounter rules.
struct HabitatRow {
  std::string name;
  float encounterNumber = 0;
  float subtypeModifier = 0;  // added to the subtype roll
  float sizeModifier = 0;     // added to the size roll
  bool operator==(const HabitatRow&) const = default;
};

// The fifteen habitats; habitat number n is element n - 1.
inline constexpr int kHabitatCount = 15;
using HabitatTable = std::array<HabitatRow, kHabitatCount>;

// Reads the fifteen rows (name, encounter number, subtype and size modifier)
// from where the reader stands.
HabitatTable readHabitatTable(CatalogueReader& reader);

// The row of a habitat number rounded half to even; fault 9 outside 1-15.
const HabitatRow& habitatRow(const HabitatTable& habitats, float habitatNumber);

}  // namespace bestiary
