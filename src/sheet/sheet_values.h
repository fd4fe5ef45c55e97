#pragma once

#include <string>

namespace bestiary {

// Values the sheet step prepares for one sheet and the sheet sections share.
struct SheetValues {
  float sheetStrength = 0;      // floor(strength); capped at 68 by the wound section
  float sheetDexterity = 0;     // floor(dexterity)
  float sheetHitPoints = 0;     // floor(hitPoints); capped at 68 by the wound section
  float sheetIntelligence = 0;  // intelligence unchanged
  std::string profileCode;      // six characters
  std::string sheetTitle;       // name + " - " + profileCode
  float textCount = 0;          // non-empty texts among skills, abilities, description
  float armourPoints = 0;       // armour rounded half to even
  std::string attackLabel;      // keeps its value from one sheet to the next
};

}  // namespace bestiary
