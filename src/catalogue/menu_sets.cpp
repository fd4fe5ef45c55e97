/*
 * Places the reader at the set a menu choice selects before creatures are loaded from it, and
 * derives the mode letter of a choice.
 */
#include "catalogue/menu_sets.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"

namespace bestiary {

std::vector<std::string> loadMenuSet(CatalogueReader& reader, CreatureTable& table, RandomGenerator& random,
                                     float choice) {
  reader.seekCatalogue(creatureSetOffset(1));
  for (int set = 2; set <= kCatalogueSets; ++set) {
    // A choice equal to none of these, such as 7 or 2.5, leaves the reader at set 1.
    if (choice == static_cast<float>(set)) reader.seekCatalogue(creatureSetOffset(set));
  }
  return loadCreatureSet(reader, table, random);
}

std::string_view modeLetterOf(float choice) { return choice == 1 ? "M" : "A"; }

}  // namespace bestiary
