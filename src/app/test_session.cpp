#include "app/test_session.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/cp437.h"

namespace bestiary::testing {

TestSession::TestSession(std::int64_t wallSeconds) : clock_(wallSeconds) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bestiary-test-XXXXXX").string();
  directory_ = ::mkdtemp(pattern.data());
}

TestSession::~TestSession() {
  std::error_code ignored;
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(directory_, ignored);
}

std::optional<int> TestSession::run(std::string_view keys) {
  port_.type(keys);
  try {
    return runProgram(port_, clock_, directory_, startSeed_);
  } catch (const testing::ScriptExhausted&) {
    return std::nullopt;
  }
}

std::string TestSession::row(int number) const {
  std::string text = screen().at(static_cast<std::size_t>(number - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string TestSession::file(std::string_view name) const {
  std::ifstream in(directory_ / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> TestSession::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

std::vector<std::string> exportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(utf8Of(bytes.substr(start, end - start)));
  }
  if (start < bytes.size()) lines.push_back("<no line end>" + utf8Of(bytes.substr(start)));
  return lines;
}

}  // namespace bestiary::testing
