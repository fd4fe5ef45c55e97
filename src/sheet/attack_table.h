#pragma once

#include <string>
#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

// The label the attack table of this creature shows: its own attack name, or
// the damage type's word. Every creature the program accepts has one or the
// other; any other gets an empty label.
std::string attackLabelOf(const CreatureRecord& creature);

// The damage the attack table shows for the highest roll, which no other roll
// exceeds; at least 1.
float attackDamageTotal(const CreatureRecord& creature);

// The damage field of a table of 1, 2 or 3 dice.
const NumericField& attackRollField(float dice);

// The dice, the label and the damage of each roll.
void buildAttackTable(const CreatureRecord& creature, Sheet& sheet);

// The attack table by die roll; its bottom rule gets no line end.
void printAttackTable(SheetPrinter& out, const Sheet& sheet);

}  // namespace bestiary
