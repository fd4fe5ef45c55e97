#pragma once

#include "encounter/encounter_animal.h"
#include "encounter/habitat_table.h"
#include "rules/creature_record.h"
#include "sheet/sheet_model.h"

namespace bestiary {

// What a sheet model adds for a generated animal: its habitat, the sheet's
// behaviour line (the skills text the encounter rules build) and the rolled
// type, subtype, social organisation and movement.
SheetAnimal describeAnimal(const EncounterAnimal& animal, const HabitatTable& habitats,
                           const CreatureRecord& entry0);

// How many are met: 1 when solitary, else the count the social text ends with.
float numberMet(std::string_view socialText);

}  // namespace bestiary
