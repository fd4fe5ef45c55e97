#pragma once

#include <string>

#include "rules/creature_record.h"
#include "sheet/sheet.h"

namespace bestiary::testing {

// Rows of a sheet as a test writes them out by hand, for the file and the
// screen alike.

inline std::string spaces(int count) { return std::string(count, ' '); }

// count marks with the given number of spaces between them.
inline std::string marks(int count, int gap) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : spaces(gap)) + "o";
  return text;
}

// The wound box's sample: hit points 15, strength 75 (capped to 68) and
// dexterity 10, as the header puts them on the sheet, set by hand.
inline void setWoundSample(CreatureRecord& creature, Sheet& sheet) {
  creature.move = 12;
  creature.skills = "Tracking-14";
  creature.description = "Hunts at dusk.";  // in its own box, but it opens the text rows
  sheet.attributes[0].value.value = 75;
  sheet.attributes[1].value.value = 10;
  sheet.attributes[2].value.value = 15;
  sheet.armourPoints = 3;
}

}  // namespace bestiary::testing
