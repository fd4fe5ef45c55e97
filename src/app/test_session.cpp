/*
 * Runs whole program sessions on scripted keys, collects the sheets they show, and turns screens
 * and export files into lines that tests can compare.
 */
#include "app/test_session.h"

#include "text/cp437.h"

namespace bestiary::testing {

std::optional<int> TestSession::run(std::string_view keys) {
  port_.type(keys);
  try {
    return runProgram(port_, clock_, directory_.path(), startSeed_, userSets_,
                      [this](const StepPath& steps, const Sheet& sheet) { shown_.push_back({steps, sheet}); });
  } catch (const testing::ScriptExhausted&) {
    return std::nullopt;
  }
}

std::string TestSession::row(int number) const {
  std::string text = screen().at(static_cast<std::size_t>(number - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> exportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The search resumes two bytes on, past the CR LF: "a\r\nb" gives "a", then the tail "b" with
  // its mark in front.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(utf8Of(bytes.substr(start, end - start)));
  }
  if (start < bytes.size()) lines.push_back("<no line end>" + utf8Of(bytes.substr(start)));
  return lines;
}

}  // namespace bestiary::testing
