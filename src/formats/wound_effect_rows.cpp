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
  std::array<WoundEffectRow, 3> rows;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) appendWoundEffectCell(rows[row][column], e, row, column);
  }
  return rows;
}

void appendWoundEffectCell(std::string& out, const SheetWoundEffects& e, std::size_t row, std::size_t column) {
  static constexpr const char* kTexts[3][5] = {
      {nullptr, "DM-1 on all checks", "DM-1 on all actions involving arms", "DM-1 on all phys. checks, speed ",
       "DM-1 on all move checks, speed "},
      {nullptr, "DM-2 on all checks", "DM-2 on all actions involving arms", "DM-2 on all phys. checks, crawling only",
       "Leg disabled, no movement"},
      {nullptr, "Unconscious", "Arm crippled, no action", "Crippled! Incapacitated!", "Leg crippled, no movement"}};
  const auto number = [&out](const SheetNumber& value) { appendPrintedNumber(out, value, SheetField::woundEffect); };
  if (column > 0) {
    out += kTexts[row][column];
    if (row == 0 && column >= 3) {
      number(column == 3 ? e.majorTorsoSpeed : e.majorLegsSpeed);
      out += " m";
    }
    return;
  }
  out += '>';
  if (row == 0) {
    number(e.majorAbove);
    out += " major";
  } else if (row == 1) {
    number(e.severeAbove);
    out += " severe";
  } else {
    number(e.crippledAbove);
    out += " to ";
    number(e.crippledTo);
  }
}

std::array<WoundEffectRow, 3> woundEffectTexts() {
  return rowsWith("major", "as listed", "as listed", "severe", "crippled");
}

}  // namespace bestiary
