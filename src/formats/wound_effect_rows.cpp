#include "formats/wound_effect_rows.h"

#include "formats/plain_number.h"

namespace bestiary {

namespace {

// The grid's texts around the numbers a creature gives them.
std::array<WoundEffectRow, 3> rowsWith(const std::string& major, const std::string& torsoSpeed,
                                       const std::string& legsSpeed, const std::string& severe,
                                       const std::string& crippled) {
  return {{{major, "DM-1 on all checks", "DM-1 on all actions involving arms",
            "DM-1 on all phys. checks, speed " + torsoSpeed, "DM-1 on all move checks, speed " + legsSpeed},
           {severe, "DM-2 on all checks", "DM-2 on all actions involving arms",
            "DM-2 on all phys. checks, crawling only", "Leg disabled, no movement"},
           {crippled, "Unconscious", "Arm crippled, no action", "Crippled! Incapacitated!",
            "Leg crippled, no movement"}}};
}

}  // namespace

std::array<WoundEffectRow, 3> woundEffectRows(const SheetWoundEffects& e) {
  return rowsWith(">" + printedNumber(e.majorAbove, SheetField::woundEffect) + " major", printedNumber(e.majorTorsoSpeed, SheetField::woundEffect) + " m",
                  printedNumber(e.majorLegsSpeed, SheetField::woundEffect) + " m", ">" + printedNumber(e.severeAbove, SheetField::woundEffect) + " severe",
                  ">" + printedNumber(e.crippledAbove, SheetField::woundEffect) + " to " + printedNumber(e.crippledTo, SheetField::woundEffect));
}

std::array<WoundEffectRow, 3> woundEffectTexts() {
  return rowsWith("major", "as listed", "as listed", "severe", "crippled");
}

}  // namespace bestiary
