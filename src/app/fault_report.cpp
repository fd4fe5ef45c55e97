/*
 * Puts a fault to the user through the console port; on No it closes the channels before
 * EndOfProgram unwinds with status 1.
 */
#include "app/fault_report.h"

#include "app/program.h"

namespace bestiary {

void reportFaultOrEnd(Session& session, const Fault& fault) {
  const bool goOn = session.console.port().confirmContinue(session.console.screen(), fault.number(),
                                                           faultTextWithReason(fault), session.step);
  if (!goOn) {
    session.channels.closeAllChannels();
    throw EndOfProgram{1};
  }
}

}  // namespace bestiary
