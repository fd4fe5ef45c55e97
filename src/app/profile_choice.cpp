#include "app/profile_choice.h"

#include "app/program.h"
#include "app/sheet_step.h"
#include "console/line_entry.h"

namespace bestiary {

void runCharacterProfile(Session& session) {
  session.step = "Character profile";
  session.console.screen().writeScreen("SDEIES", false);
  session.console.screen().writeScreen("? ", false);
  const std::string profile = readTextLine(session.console);
  takeStep(session, step::Profile{profile});
  showSheet(session, 0);
  // The profile's sheet has no list to return to.
  throw Restart{};
}

}  // namespace bestiary
