/*
 * Divides a habitat's encounter number by 1.5, rounding down, and formats it for the skills line:
 * 15 shows as "10-".
 */
#include "encounter/habitat_encounter.h"

#include "text/conversions.h"
#include "text/number_text.h"

namespace bestiary {

float habitatEncounterNumber(const HabitatRow& habitat) { return floorValue(habitat.encounterNumber / 1.5f); }

std::string habitatSkillsLine(const HabitatRow& habitat) {
  return "Enc.:" + numberToText(habitatEncounterNumber(habitat)) +
         "-  *  Habitat: " + habitat.name;
}

}  // namespace bestiary
