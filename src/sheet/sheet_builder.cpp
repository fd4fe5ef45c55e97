/*
 * Builds a sheet by running the section builders over one Sheet in turn. The hit locations, for
 * one, take the title and attributes the header wrote, so the header must stay ahead of them.
 */
#include "sheet/sheet_builder.h"

#include "sheet/attack_table.h"
#include "sheet/export_document.h"
#include "sheet/hit_locations.h"
#include "sheet/sheet_header.h"
#include "sheet/wound_section.h"
#include "text/cp437.h"

namespace bestiary {

Sheet buildSheet(const CreatureRecord& creature, std::string_view modeLetter) {
  Sheet sheet;
  sheet.modeLetter = std::string(modeLetter);
  sheet.rerollable = isRerollable(creature);
  // The sections read what the ones before them put on the sheet.
  buildSheetHeader(creature, sheet);
  buildHitLocations(creature, sheet);
  buildWoundSection(creature, sheet);
  buildAttackTable(creature, sheet);
  sheet.description = utf8Of(creature.description);
  sheet.trailer = buildExportTrailer(creature);
  return sheet;
}

// The comparison is exact, so a strength equal to its maximum counts as fixed.
bool isRerollable(const CreatureRecord& creature) { return creature.strength != creature.strengthMax; }

}  // namespace bestiary
