/*
 * Prints a whole creature sheet by passing one printer and one finished Sheet through four section
 * printers in turn.
 */
#include "sheet/creature_sheet.h"

#include "sheet/attack_table.h"
#include "sheet/hit_locations.h"
#include "sheet/sheet_header.h"
#include "sheet/wound_section.h"

namespace bestiary {

void printCreatureSheet(SheetPrinter& out, const Sheet& sheet) {
  printSheetHeader(out, sheet);
  printHitLocations(out, sheet);
  printWoundSection(out, sheet);
  // Stays last because its bottom rule has no line end; whatever is printed next must supply it.
  printAttackTable(out, sheet);
}

}  // namespace bestiary
