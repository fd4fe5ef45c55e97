#pragma once

#include "app/session.h"
#include "text/fault.h"

namespace bestiary {

// Shows the fault box for a fault of the session's current step. Returns when
// the user continues (Yes); ends the program when the user stops (No).
void reportFaultOrEnd(Session& session, const Fault& fault);

}  // namespace bestiary
