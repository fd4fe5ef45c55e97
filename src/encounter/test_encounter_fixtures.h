#pragma once

// Fixtures of the encounter tests. The habitat rows copy the catalogue's
// (which sits above this layer); an app test holds the two together.

#include <cstdint>
#include <string>

#include "console/catalogue_reader.h"
#include "console/random.h"
#include "encounter/habitat_table.h"

namespace bestiary::testing {

// The fifteen habitats as the catalogue lists them.
inline HabitatTable standardHabitats() {
  static const std::string text =
      R"("Tropical Forest, Jungle",15,-3,1,"Temperate Forest, Woodland",12,-4,-3,)"
      R"("Polar Forest, Taiga",6,-4,-3,"Scrub Forrest, Chaparral",9,-2,-2,)"
      R"("Grassland, Savanna",12,4,1,"Polar Plains, Tundra",6,2,-1,)"
      R"("Wetlands, Swamp",9,0,0,"Desert, Dunes",6,3,-2,"Mountain, Alpine",9,0,-2,)"
      R"("Glacier, Ice Cap",6,0,-1,"River, Stream",12,1,-1,"Shoreline, Coast",12,3,1,)"
      R"("Shallows",15,2,2,"Deep Ocean",12,-4,3,"Ocean Bottom",9,-2,1,)";
  CatalogueReader reader(text);
  return readHabitatTable(reader);
}

// A generator whose next fraction is the given one (a multiple of 2^-24):
// the state before it is found by inverting the generator's step.
inline RandomGenerator generatorYielding(double fraction) {
  constexpr std::uint32_t kMultiplier = RandomGenerator::kMultiplier;
  constexpr std::uint32_t kIncrement = RandomGenerator::kIncrement;
  std::uint32_t inverse = kMultiplier;  // Newton steps double the correct low bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
  const auto target = static_cast<std::uint32_t>(fraction * 16777216.0);
  RandomGenerator random;
  random.setState(((target - kIncrement) * inverse) & 0xFFFFFF);
  return random;
}

}  // namespace bestiary::testing
