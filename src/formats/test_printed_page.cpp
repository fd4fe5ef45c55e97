/*
 * Runs the browser and the PDF tools as shell commands and returns what they print. printedPages
 * has to run first, since it makes the PDF that printedPageSize reads. The two matching helpers
 * compare word by word, so spacing does not matter.
 */
#include "formats/test_printed_page.h"

#include <stdlib.h>

#include <cstdio>
#include <sstream>

namespace bestiary::testing {

namespace {

// The exit status is dropped, so callers judge by the output alone; a pipe that cannot be opened
// gives an empty string.
std::string outputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

bool chromiumInstalled() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

std::vector<std::string> printedPages(const std::filesystem::path& page) {
  std::filesystem::path pdf = page;
  pdf.replace_extension(".pdf");
  // A file URL needs the absolute path, and the quotes keep spaces in a path together.
  outputOf("chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf='" + pdf.string() +
           "' 'file://" + std::filesystem::absolute(page).string() + "' 2>/dev/null");
  if (!std::filesystem::exists(pdf)) return {};
  const std::string info = outputOf("pdfinfo '" + pdf.string() + "'");
  const auto count = info.find("\nPages:");
  if (count == std::string::npos) return {};
  std::vector<std::string> pages;
  // 7 is the length of "\nPages:"; stoi skips the blanks before the number.
  for (int number = 1, last = std::stoi(info.substr(count + 7)); number <= last; ++number) {
    const std::string n = std::to_string(number);
    pages.push_back(outputOf("pdftotext -layout -f " + n + " -l " + n + " '" + pdf.string() + "' -"));
  }
  return pages;
}

std::string printedPageSize(const std::filesystem::path& page) {
  std::filesystem::path pdf = page;
  pdf.replace_extension(".pdf");
  const std::string info = outputOf("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const auto size = info.find("Page size:");
  if (size == std::string::npos) return {};
  // 10 is the length of "Page size:". The value runs from the first non-blank to the end of its
  // line.
  const auto start = info.find_first_not_of(' ', size + 10);
  return info.substr(start, info.find('\n', start) - start);
}

bool holdsWords(const std::string& text, const std::string& words) {
  const auto joined = [](const std::string& any) {
    std::string line;
    for (const std::string& word : wordsOf(any)) line += " " + word;
    return line + " ";
  };
  // The spaces around each word make only whole words match: " 3 5 " is not found in " 13 5 ".
  return joined(text).find(joined(words)) != std::string::npos;
}

bool hasAttackRow(const std::string& text, const std::string& label, const std::vector<int>& damages) {
  std::vector<std::string> expected = wordsOf(label);
  for (const int damage : damages) expected.push_back(std::to_string(damage));
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The whole line must match, so one with a further number does not count.
    if (wordsOf(line) == expected) return true;
  }
  return false;
}

}  // namespace bestiary::testing
