/*
 * Recognises the paths that name standard output or standard error by their text alone, without
 * touching the file system. The path is split into steps, and the steps are compared with the few
 * known shapes.
 */
#include "cli/standard_stream.h"

#include <string>
#include <vector>

namespace bestiary::cli {

namespace {

// The path's names, without the empty and "." ones; nothing for a relative path.
std::optional<std::vector<std::string_view>> absoluteSteps(std::string_view path) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  std::vector<std::string_view> steps;
  // "//dev/./stdout" yields "dev" and "stdout". A ".." is kept as a step, so a path containing one
  // matches no shape. The views point into the caller's text.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (!step.empty() && step != ".") steps.push_back(step);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return steps;
}

std::optional<int> streamNumbered(std::string_view number) {
  // Compared as text, not as a number, so "01" names no stream.
  if (number == "1") return 1;
  if (number == "2") return 2;
  return std::nullopt;
}

}  // namespace

std::optional<int> standardStreamNamed(std::string_view path, pid_t process) {
  const auto steps = absoluteSteps(path);
  if (!steps) return std::nullopt;
  const std::vector<std::string_view>& s = *steps;
  if (s.size() == 2 && s[0] == "dev") {
    if (s[1] == "stdout") return 1;
    if (s[1] == "stderr") return 2;
  }
  if (s.size() == 3 && s[0] == "dev" && s[1] == "fd") return streamNumbered(s[2]);
  if (s.size() == 4 && s[0] == "proc" && s[2] == "fd" &&
      (s[1] == "self" || s[1] == "thread-self" || s[1] == std::to_string(process))) {
    return streamNumbered(s[3]);
  }
  return std::nullopt;
}

}  // namespace bestiary::cli
