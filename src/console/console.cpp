/*
 * Joins the key ring and the cell grid to a port: waiting keys come from the ring first, and the
 * port is asked to block for more when the ring is empty.
 */
#include "console/console.h"

#include "console/output_channel.h"

namespace bestiary {

Console::Console(ConsolePort& port) : port_(port) {
  screen_.onPause = [this](std::chrono::milliseconds duration) { port_.pause(screen_, duration); };
}

std::string Console::pollKey() {
  const auto key = keys_.pop();
  return key ? keyText(*key) : std::string();
}

std::string Console::waitKey() {
  for (;;) {
    // An empty text can only mean an empty ring, since keyText gives at least one character even
    // for code 0.
    std::string key = pollKey();
    if (!key.empty()) return key;
    port_.awaitKeys(screen_, keys_);
  }
}

void closeAndAwaitLastKey(Console& console, OutputChannels& channels) {
  channels.closeAllChannels();
  TextScreen& screen = console.screen();
  screen.setRegion(TextScreen::kRows, TextScreen::kRows);
  screen.setPrintPosition(TextScreen::kRows, 1);
  screen.lineEnd();
  screen.writeScreen("Press any key to continue", false);
  // Only a key pressed after the prompt appeared ends the program.
  console.keys().clear();
  console.waitKey();
}

}  // namespace bestiary
