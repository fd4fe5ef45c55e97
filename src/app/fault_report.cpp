#include "app/fault_report.h"

namespace bestiary {

void reportFault(Session& session, const Fault& fault) {
  const bool goOn = session.console.port().confirmContinue(session.screen, fault.number(),
                                                           faultTextWithReason(fault), session.step);
  if (!goOn) {
    session.channels.closeAllChannels();
    throw EndOfProgram{1};
  }
}

}  // namespace bestiary
