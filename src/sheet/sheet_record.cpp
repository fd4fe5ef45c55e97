/*
 * Opens a channel on a throwaway screen and makes it current, has printCreatureSheet() fill the
 * model while it draws there, then adds the mode letter, description and melee level itself.
 */
#include "sheet/sheet_record.h"

#include <string>

#include "console/output_channel.h"
#include "console/text_screen.h"
#include "sheet/creature_sheet.h"

namespace bestiary {

SheetModel recordSheet(const CreatureRecord& creature, SheetValues& values, std::string_view modeLetter) {
  TextScreen scratch;
  OutputChannels out(scratch);
  out.openChannel(kScreenDevice, kScreenChannel);
  out.setCurrent(kScreenChannel);
  SheetModel model;
  printCreatureSheet(out, creature, values, &model);
  model.modeLetter = std::string(modeLetter);
  model.description = creature.description;
  model.meleeLevel = creature.meleeLevel;
  return model;
}

}  // namespace bestiary
