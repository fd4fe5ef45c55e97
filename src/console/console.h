#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "console/key_queue.h"
#include "console/text_screen.h"

namespace bestiary {

class OutputChannels;

// The platform behind the console: shows the cell grid, delivers key events
// and reports faults. The real terminal and the scripted test console
// implement it.
class ConsolePort {
 public:
  virtual ~ConsolePort() = default;
  // Shows the screen and blocks until at least one key is in the queue.
  virtual void awaitKeys(const TextScreen& screen, KeyQueue& keys) = 0;
  // Shows the screen and waits (the bell's pause).
  virtual void pause(const TextScreen& screen, std::chrono::milliseconds duration) = 0;
  // The modal fault box over the screen: "Unhandled Error #" and the number,
  // the failing step and the fault text, "Continue?". True for Yes.
  virtual bool confirmContinue(const TextScreen& screen, int faultNumber, std::string_view faultText,
                               std::string_view step) = 0;
};

// The screen and the keyboard of one run, over a port.
class Console {
 public:
  explicit Console(ConsolePort& port);
  // The screen's bell pause calls back into this console.
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  KeyQueue& keys() { return keys_; }
  ConsolePort& port() { return port_; }

  // The oldest waiting key as text (one character, or code 0 and the scan
  // code), or the empty text when none waits. Never waits.
  std::string pollKey();
  // Blocks (without busy waiting) until a key is there and returns it.
  std::string waitKey();

 private:
  ConsolePort& port_;
  TextScreen screen_;
  KeyQueue keys_;
};

// The end of the program: closes all channels (faults of a failing export
// pass through), shows "Press any key to continue" on row 25, discards the
// keys already waiting and returns after the next key; the caller then exits
// with status 0.
void closeAndAwaitLastKey(Console& console, OutputChannels& channels);

}  // namespace bestiary
