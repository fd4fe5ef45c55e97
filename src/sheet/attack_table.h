#pragma once

#include <string>

#include "rules/creature_record.h"
#include "console/output_channel.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// The label the attack table of this creature shows, from the one the sheet
// before it left: the damage type's word, or the creature's own attack name.
void updateAttackLabel(const CreatureRecord& creature, std::string& label);

// The damage the attack table shows for the highest roll, which no other roll
// exceeds; at least 1.
float attackDamageTotal(const CreatureRecord& creature);

// The attack table by die roll; its bottom rule gets no line end. With a
// model, records the dice, the label and the damage of each roll.
void printAttackTable(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                      SheetModel* model = nullptr);

}  // namespace bestiary
