#pragma once

#include <cstddef>

#include "text/numeric_template.h"

namespace bestiary {

// The number fields of the sheet's layouts, by the numbers they show. A face
// that prints a sheet number as the screen and the export file do formats its
// value in its field: "+ 0", "- 3", and "%136" where it overflows.
enum class SheetField : unsigned char {
  strength,
  dexterity,
  endurance,
  intelligence,
  attributeModifier,
  armour,
  move,
  penalty,  // a hit location's
  points,   // a hit location's
  woundMarks,
  woundEffect,  // every number of the wound-effect grid
  damage1D6,    // an attack roll's damage, by the table's dice
  damage2D6,
  damage3D6,
  meleeLevel,
};

const NumericField& sheetField(SheetField field);

// The value field of attribute `attribute` (strength first).
SheetField attributeField(std::size_t attribute);
// The damage field of an attack table of 1, 2 or 3 dice.
SheetField damageField(float attackDice);

}  // namespace bestiary
