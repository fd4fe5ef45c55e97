#include "terminal/size_notice.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/text_screen.h"

namespace bestiary {

namespace {

// The notice in ever shorter wordings, each a list of paragraphs that start
// on a line of their own; the first that fits the terminal is shown.
const std::vector<std::vector<std::string_view>> kWordings = {
    {"The terminal is too small.", "Please make it at least 80x25."},
    {"The terminal is too small. Please make it at least 80x25."},
    {"Too small: make it at least 80x25."},
    {"Make it at least 80x25."},
    {"Need 80x25"},
    {"80x25"},
};

// The paragraphs broken between words into lines of at most `width`
// characters; nothing when a word is longer than a line.
std::optional<std::vector<std::string>> wrapped(const std::vector<std::string_view>& paragraphs, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string_view paragraph : paragraphs) {
    std::string line;
    for (std::size_t at = 0; at < paragraph.size();) {
      const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
      const std::string_view word = paragraph.substr(at, end - at);
      at = end + 1;
      if (word.size() > width) return std::nullopt;
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        lines.push_back(std::move(line));
        line.clear();
      }
      line += (line.empty() ? "" : " ");
      line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// The shortest wording cut into pieces as wide as the terminal: the last resort.
std::vector<std::string> cut(std::string_view text, std::size_t width) {
  std::vector<std::string> pieces;
  for (; !text.empty(); text.remove_prefix(std::min(width, text.size()))) {
    pieces.emplace_back(text.substr(0, width));
  }
  return pieces;
}

}  // namespace

bool gridFits(int terminalRows, int terminalColumns) {
  return terminalRows >= TextScreen::kRows && terminalColumns >= TextScreen::kColumns;
}

std::vector<PlacedText> sizeNotice(int terminalRows, int terminalColumns) {
  std::vector<PlacedText> placed;
  if (terminalRows <= 0 || terminalColumns <= 0) return placed;
  const auto width = static_cast<std::size_t>(terminalColumns);
  const auto rows = static_cast<std::size_t>(terminalRows);
  std::optional<std::vector<std::string>> lines;
  for (const auto& wording : kWordings) {
    lines = wrapped(wording, width);
    if (lines && lines->size() <= rows) break;
    lines.reset();
  }
  if (!lines) {
    lines = cut(kWordings.back().front(), width);
    lines->resize(std::min(lines->size(), rows));
  }
  const int top = (terminalRows - static_cast<int>(lines->size())) / 2;
  for (std::size_t index = 0; index < lines->size(); ++index) {
    std::string& text = (*lines)[index];
    const int column = (terminalColumns - static_cast<int>(text.size())) / 2;
    placed.push_back({top + static_cast<int>(index), column, std::move(text)});
  }
  return placed;
}

}  // namespace bestiary
