#include "formats/wound_effect_rows.h"

#include "formats/plain_number.h"

namespace bestiary {

std::array<WoundEffectRow, 3> woundEffectRows(const SheetWoundEffects& e) {
  return {{{">" + printedNumber(e.majorAbove) + " major", "DM-1 on all checks", "DM-1 on all actions involving arms",
            "DM-1 on all phys. checks, speed " + printedNumber(e.majorTorsoSpeed) + " m",
            "DM-1 on all move checks, speed " + printedNumber(e.majorLegsSpeed) + " m"},
           {">" + printedNumber(e.severeAbove) + " severe", "DM-2 on all checks", "DM-2 on all actions involving arms",
            "DM-2 on all phys. checks, crawling only", "Leg disabled, no movement"},
           {">" + printedNumber(e.crippledAbove) + " to " + printedNumber(e.crippledTo), "Unconscious",
            "Arm crippled, no action", "Crippled! Incapacitated!", "Leg crippled, no movement"}}};
}

}  // namespace bestiary
