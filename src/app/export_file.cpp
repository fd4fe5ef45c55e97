#include "app/export_file.h"

#include "app/fault_report.h"
#include "console/cp437.h"
#include "console/fault.h"
#include "console/numeric_template.h"
#include "sheet/creature_sheet.h"
#include "sheet/description_box.h"

namespace bestiary {

std::string exportFileName(std::string_view exportName) {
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
  return safe + ".DOC";
}

void startExport(Session& session) {
  const std::string fileName = exportFileName(session.exportName);
  session.step = "Export: create " + fileName;
  try {
    session.channels.openChannel(fileName, kFileChannel);
    session.channels.setCurrent(kFileChannel);
  } catch (const Fault& fault) {
    reportFaultOrEnd(session, fault);
  }
}

bool writeExport(Session& session, const CreatureRecord& creature) {
  OutputChannels& channels = session.channels;
  session.step = "Export: write " + exportFileName(session.exportName);
  try {
    printCreatureSheet(channels, creature, session.sheet);
    if (!creature.description.empty()) {
      channels.print("", true);
      writeDescriptionBox(channels, creature.description);
    }
    writeExportTail(session, creature);
    channels.closeChannel(kFileChannel);
    channels.setCurrent(kScreenChannel);
    return true;
  } catch (const Fault& fault) {
    channels.discardChannel(kFileChannel);
    channels.setCurrent(kScreenChannel);
    reportFaultOrEnd(session, fault);
    return false;
  }
}

void writeExportTail(Session& session, const CreatureRecord& creature) {
  OutputChannels& out = session.channels;
  out.print("", true);
  out.print("CT,1", true);
  out.print(session.exportName, true);
  out.print(session.sheet.profileCode, true);
  out.print(session.modeLetter, true);
  out.print(formatTemplate("Melee-#", {creature.meleeLevel}), true);
  out.print("Armor,", false);
  out.printNumber(out.current(), session.sheet.armourPoints, true);
  out.print("Speed,", false);
  out.printNumber(out.current(), creature.move, true);
  out.print("END,0", true);
}

}  // namespace bestiary
