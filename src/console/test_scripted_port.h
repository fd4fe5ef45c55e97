#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace bestiary::testing {

// Thrown when a scripted session asks for a key after the script has ended.
struct ScriptExhausted {};

// A console port for in-process sessions: keys come from a script; the
// screen is captured each time the logic waits for a key.
class ScriptedPort : public ConsolePort {
 public:
  ScriptedPort() = default;
  explicit ScriptedPort(std::string_view keys) { type(keys); }

  // Queues each byte as a key (Enter is "\r").
  void type(std::string_view keys);
  void press(Key key) { script_.push_back(key); }
  // Answers for the fault box, in order; once used up the answer is Yes.
  void answerFaults(std::vector<bool> answers) { answers_.assign(answers.begin(), answers.end()); }

  void awaitKeys(const TextScreen& screen, KeyQueue& keys) override;
  void pause(const TextScreen& screen, std::chrono::milliseconds duration) override;
  bool confirmContinue(const TextScreen& screen, int faultNumber, std::string_view faultText,
                       std::string_view step) override;

  // The screen as it was at the last wait for a key, row by row in UTF-8.
  const std::vector<std::string>& lastScreen() const { return lastScreen_; }
  // Every screen seen at a key wait, in order (kept only when asked for).
  void recordHistory(bool on) { recordHistory_ = on; }
  const std::vector<std::vector<std::string>>& screens() const { return screens_; }
  // The faults reported so far, as "number: step".
  const std::vector<std::string>& faults() const { return faults_; }
  int pauses() const { return pauses_; }
  bool scriptDone() const { return script_.empty(); }

 private:
  void capture(const TextScreen& screen);

  std::deque<Key> script_;
  std::deque<bool> answers_;
  std::vector<std::string> lastScreen_;
  std::vector<std::vector<std::string>> screens_;
  std::vector<std::string> faults_;
  int pauses_ = 0;
  bool recordHistory_ = false;
};

// The rows of a screen as UTF-8 text (80 characters each).
std::vector<std::string> screenRows(const TextScreen& screen);

}  // namespace bestiary::testing
