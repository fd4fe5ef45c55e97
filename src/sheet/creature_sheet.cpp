#include "sheet/creature_sheet.h"

namespace bestiary {

void printCreatureSheet(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                        SheetModel* model) {
  printSheetHeader(out, creature, values, model);
  printHitLocations(out, creature, values, model);
  printWoundSection(out, creature, values, model);
  printAttackTable(out, creature, values, model);
}

}  // namespace bestiary
