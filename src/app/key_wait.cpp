/*
 * Turns a waited key into a capital first, so that q and r act too, and leaves by exception on
 * either; longer key strings pass unchanged.
 */
#include "app/key_wait.h"

#include "app/program.h"

namespace bestiary {

std::string waitForKeyEndOrRestart(Session& session) {
  std::string key = session.console.waitKey();
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
  if (key == "Q") endProgram(session);
  if (key == "R") throw Restart{};
  return key;
}

void endProgram(Session& session) {
  closeAndAwaitLastKey(session.console, session.channels);
  throw EndOfProgram{0};
}

}  // namespace bestiary
