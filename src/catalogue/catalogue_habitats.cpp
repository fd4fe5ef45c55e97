/*
 * Holds the habitat table as constant text, one row of quoted and bare items per habitat, and
 * hands it out unparsed through habitatLines().
 */
#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// Name, encounter number, subtype modifier, size modifier.
constexpr std::string_view habitats[] = {
    R"("Tropical Forest, Jungle",15,-3,1)",
    R"("Temperate Forest, Woodland",12,-4,-3)",
    R"("Polar Forest, Taiga",6,-4,-3)",
    R"("Scrub Forrest, Chaparral",9,-2,-2)",
    R"("Grassland, Savanna",12,4,1)",
    R"("Polar Plains, Tundra",6,2,-1)",
    R"("Wetlands, Swamp",9,0,0)",
    R"("Desert, Dunes",6,3,-2)",
    R"("Mountain, Alpine",9,0,-2)",
    R"("Glacier, Ice Cap",6,0,-1)",
    R"("River, Stream",12,1,-1)",
    R"("Shoreline, Coast",12,3,1)",
    R"("Shallows",15,2,2)",
    R"("Deep Ocean",12,-4,3)",
    R"("Ocean Bottom",9,-2,1)",
};

}  // namespace

// The span takes its length, 15 rows, from the array itself, and the array has static storage, so
// callers may keep the view.
std::span<const std::string_view> habitatLines() { return habitats; }

}  // namespace bestiary
