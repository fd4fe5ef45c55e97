/*
 * Plays a scripted console session without a real keyboard or delay. Each wait for a key records
 * the screen and hands over one key from the front of the script; pauses are only counted, and
 * fault questions are logged and answered from a queue of their own.
 */
#include "console/test_scripted_port.h"

#include "text/cp437.h"

namespace bestiary::testing {

void ScriptedPort::type(std::string_view keys) {
  for (const char c : keys) script_.push_back(Key{static_cast<std::uint8_t>(c), 0});
}

void ScriptedPort::capture(const TextScreen& screen) {
  lastScreen_ = screenRows(screen);
  if (recordHistory_) screens_.push_back(lastScreen_);
}

void ScriptedPort::awaitKeys(const TextScreen& screen, KeyQueue& keys) {
  // Captured before the script is checked, so lastScreen() is current even when the wait throws.
  capture(screen);
  if (script_.empty()) throw ScriptExhausted{};
  keys.push(script_.front());
  script_.pop_front();
}

void ScriptedPort::pause(const TextScreen&, std::chrono::milliseconds) { ++pauses_; }

bool ScriptedPort::confirmContinue(const TextScreen&, int faultNumber, std::string_view,
                                   std::string_view step) {
  faults_.push_back(std::to_string(faultNumber) + ": " + std::string(step));
  if (answers_.empty()) return true;
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::vector<std::string> screenRows(const TextScreen& screen) {
  std::vector<std::string> rows;
  rows.reserve(TextScreen::kRows);
  for (int row = 1; row <= TextScreen::kRows; ++row) rows.push_back(utf8Of(screen.rowText(row)));
  return rows;
}

}  // namespace bestiary::testing
