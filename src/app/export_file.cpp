/*
 * Exports a sheet in two calls that share the session's channels: startExport opens the file and
 * makes it current, then writeExport fills and closes it and gives output back to the screen, each
 * handing a Fault to reportFaultOrEnd.
 */
#include "app/export_file.h"

#include "app/fault_report.h"
#include "sheet/export_document.h"
#include "text/fault.h"

namespace bestiary {

void startExport(Session& session) {
  const std::string fileName = exportFileName(session.exportName);
  session.step = "Export: create " + fileName;
  try {
    session.channels.openFileChannel(fileName, kFileChannel);
    session.channels.setCurrent(kFileChannel);
  } catch (const Fault& fault) {
    reportFaultOrEnd(session, fault);
  }
}

bool writeExport(Session& session, const Sheet& sheet) {
  OutputChannels& channels = session.channels;
  session.step = "Export: write " + exportFileName(session.exportName);
  try {
    // The screen is cleared as the sheet begins, also when exporting.
    session.console.screen().clearScreen();
    std::string bytes;
    appendExportDocument(bytes, sheet);
    channels.printToChannel(kFileChannel, bytes, false);
    channels.closeChannel(kFileChannel);
    channels.setCurrent(kScreenChannel);
    return true;
  } catch (const Fault& fault) {
    // A fault while closing lands here too. The channel is discarded and the screen made current
    // before the fault is reported.
    channels.discardChannel(kFileChannel);
    channels.setCurrent(kScreenChannel);
    reportFaultOrEnd(session, fault);
    return false;
  }
}


}  // namespace bestiary
