#include "sheet/export_document.h"

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/numeric_template.h"
#include "rules/profile_digit.h"
#include "sheet/creature_sheet.h"
#include "sheet/description_box.h"

namespace bestiary {

std::string exportFileStem(std::string_view exportName) {
  std::string safe;
  for (const char c : exportName) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || code < 32 || code == 127) {
      safe += '_';
    } else if (code >= 128) {
      safe += utf8Of(std::string(1, c));
    } else {
      safe += c;
    }
  }
  return safe;
}

std::string exportFileName(std::string_view exportName) { return exportFileStem(exportName) + ".DOC"; }

void prepareSheetValues(const CreatureRecord& creature, SheetValues& values) {
  values.textCount = static_cast<float>(!creature.skills.empty()) +
                     static_cast<float>(!creature.abilities.empty()) +
                     static_cast<float>(!creature.description.empty());
  values.sheetStrength = floorValue(creature.strength);
  values.sheetDexterity = floorValue(creature.dexterity);
  values.sheetHitPoints = floorValue(creature.hitPoints);
  values.sheetIntelligence = creature.intelligence;
  values.profileCode = profileDigit(values.sheetStrength) + profileDigit(values.sheetDexterity) +
                       profileDigit(values.sheetHitPoints) + profileDigit(values.sheetIntelligence) +
                       profileDigit(0) + profileDigit(0);
}

void writeExportTail(OutputChannels& out, std::string_view exportName, const SheetValues& values,
                     std::string_view modeLetter, const CreatureRecord& creature) {
  out.print("", true);
  out.print("CT,1", true);
  out.print(exportName, true);
  out.print(values.profileCode, true);
  out.print(modeLetter, true);
  static const NumericTemplate kMelee("Melee-#");
  out.print(kMelee, {creature.meleeLevel}, true);
  out.print("Armor,", false);
  out.printNumber(out.current(), values.armourPoints, true);
  out.print("Speed,", false);
  out.printNumber(out.current(), creature.move, true);
  out.print("END,0", true);
}

void writeExportDocument(OutputChannels& out, const CreatureRecord& creature, SheetValues& values,
                         std::string_view modeLetter) {
  printCreatureSheet(out, creature, values);
  if (!creature.description.empty()) {
    out.print("", true);
    writeDescriptionBox(out, creature.description);
  }
  writeExportTail(out, creature.name, values, modeLetter, creature);
}

}  // namespace bestiary
