#include "app/key_wait.h"

namespace bestiary {

std::string waitForKey(Session& session) {
  std::string key = session.console.waitKey();
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
  if (key == "Q") endProgram(session);
  if (key == "R") throw Restart{};
  return key;
}

void endProgram(Session& session) {
  session.channels.closeAllChannels();
  TextScreen& screen = session.screen;
  screen.setRegion(TextScreen::kRows, TextScreen::kRows);
  screen.setPrintPosition(TextScreen::kRows, 1);
  screen.lineEnd();
  screen.writeScreen("Press any key to continue", false);
  session.console.keys().clear();
  session.console.waitKey();
  throw EndOfProgram{0};
}

}  // namespace bestiary
