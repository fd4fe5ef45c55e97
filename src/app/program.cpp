#include "app/program.h"

#include "app/fault_report.h"
#include "app/main_menu.h"
#include "app/session.h"
#include "text/fault.h"

namespace bestiary {

namespace {

// One run from start-up until it restarts (returns) or ends (throws).
void runOnce(Console& console, const Clock& clock, const std::filesystem::path& exportDirectory,
             const std::filesystem::path& stagingDirectory, StartSeed startSeed, const std::vector<UserSet>& userSets,
             const SheetWatcher& watcher) {
  console.screen().reset();
  Session session(console, clock, exportDirectory, stagingDirectory);
  session.startSeed = startSeed;
  session.userSets = userSets;
  session.watcher = watcher;
  try {
    startUp(session);
    runChoice(session, readMenuChoice(session));
  } catch (const Restart&) {
    session.channels.closeAllChannels();
  } catch (const Fault& fault) {
    // A fault outside an export: the step cannot go on, so the program
    // starts again once the user has chosen to continue.
    session.channels.discardChannel(kFileChannel);
    reportFaultOrEnd(session, fault);
    session.channels.closeAllChannels();
  }
}

}  // namespace

int runProgram(ConsolePort& port, const Clock& clock, const std::filesystem::path& exportDirectory,
               StartSeed startSeed, const std::vector<UserSet>& userSets, const SheetWatcher& watcher,
               const std::filesystem::path& stagingDirectory) {
  Console console(port);
  try {
    for (;;) runOnce(console, clock, exportDirectory, stagingDirectory, startSeed, userSets, watcher);
  } catch (const EndOfProgram& end) {
    return end.status;
  }
}

}  // namespace bestiary
