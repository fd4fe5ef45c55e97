/*
 * Compares whole skills lines for four builtin habitats, so it covers the division, the blank that
 * numberToText puts before the number, the separators and the habitat name together.
 */
#include "encounter/habitat_encounter.h"

#include <gtest/gtest.h>

#include "catalogue/builtin_catalogue.h"

namespace bestiary {
namespace {

TEST(HabitatEncounter, SkillsLineShowsTheEncounterNumberOverOnePointFive) {
  const HabitatTable habitats = builtinHabitatTable();
  EXPECT_EQ(habitatSkillsLine(habitats[0]), "Enc.: 10-  *  Habitat: Tropical Forest, Jungle");
  EXPECT_EQ(habitatSkillsLine(habitats[1]), "Enc.: 8-  *  Habitat: Temperate Forest, Woodland");
  EXPECT_EQ(habitatSkillsLine(habitats[3]), "Enc.: 6-  *  Habitat: Scrub Forrest, Chaparral");
  EXPECT_EQ(habitatSkillsLine(habitats[2]), "Enc.: 4-  *  Habitat: Polar Forest, Taiga");
}

}  // namespace
}  // namespace bestiary
