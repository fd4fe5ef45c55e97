#include "sheet/creature_sheet.h"

namespace bestiary {

void printCreatureSheet(OutputChannels& out, const CreatureRecord& creature, SheetValues& values) {
  printSheetHeader(out, creature, values);
  printHitLocations(out, creature, values);
  printWoundSection(out, creature, values);
  printAttackTable(out, creature, values);
}

}  // namespace bestiary
