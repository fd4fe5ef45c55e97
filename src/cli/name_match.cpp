#include "cli/name_match.h"

#include <algorithm>
#include <cctype>

namespace bestiary::cli {

namespace {

// Longer names are no typo of a title; their distances are not worth the time.
constexpr std::size_t kLongestNameToMend = 100;
constexpr std::size_t kMostSuggestions = 5;

bool isWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || std::isalnum(byte);
}

std::vector<std::string> wordsOf(const std::string& lowerTitle) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : lowerTitle + ' ') {
    if (isWordByte(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

bool begins(std::string_view text, std::string_view beginning) {
  return text.substr(0, beginning.size()) == beginning;
}

// The fewest edits that turn the name into some beginning of the text: the
// optimal string alignment distance, with the text's tail left free. Counting
// stops past `most`: any larger count is given as most + 1.
std::size_t editsToABeginning(std::string_view name, std::string_view text, std::size_t most) {
  const std::size_t m = name.size();
  const std::size_t n = text.size();
  // Every name character past the text's end costs an edit.
  if (m > n + most) return most + 1;
  // Three rows of the table: two back (for a swap), one back, this one.
  std::vector<std::size_t> rows(3 * (n + 1));
  std::size_t* before = rows.data();
  std::size_t* previous = before + (n + 1);
  std::size_t* current = previous + (n + 1);
  for (std::size_t j = 0; j <= n; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= m; ++i) {
    current[0] = i;
    std::size_t rowLeast = current[0];
    for (std::size_t j = 1; j <= n; ++j) {
      const std::size_t change = name[i - 1] == text[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      if (i > 1 && j > 1 && name[i - 1] == text[j - 2] && name[i - 2] == text[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
      rowLeast = std::min(rowLeast, current[j]);
    }
    // A row's least is at most one above the row before's, and no later row
    // falls below the smaller of its two rows before (plus one for a swap):
    // once a row's least passes most + 1, no later row comes back to most.
    if (rowLeast > most + 1) return most + 1;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(*std::min_element(previous, previous + n + 1), most + 1);
}

// How many edits a name of this length may need and still be taken for a typo.
std::size_t editsForgiven(std::size_t length) {
  if (length <= 2) return 0;
  if (length <= 4) return 1;
  if (length <= 8) return 2;
  return 3;
}

}  // namespace

std::string didYouMean(const std::vector<std::string>& names) {
  std::string question;
  for (std::size_t i = 0; i < names.size(); ++i) {
    question += (i == 0 ? "did you mean " : i + 1 == names.size() ? " or " : ", ") + names[i];
  }
  return question.empty() ? question : question + "? ";
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::size_t> titlesFitting(const std::vector<std::string>& titles, std::string_view name) {
  const std::string wanted = lowerCase(std::string(name));
  if (wanted.empty()) return {};
  std::vector<std::size_t> wholeWord;
  std::vector<std::size_t> beginning;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string title = lowerCase(titles[i]);
    if (title == wanted) return {i};
    const std::vector<std::string> words = wordsOf(title);
    if (std::find(words.begin(), words.end(), wanted) != words.end()) wholeWord.push_back(i);
    if (begins(title, wanted) ||
        std::any_of(words.begin(), words.end(), [&](const std::string& word) { return begins(word, wanted); })) {
      beginning.push_back(i);
    }
  }
  return wholeWord.empty() ? beginning : wholeWord;
}

std::vector<std::size_t> nearestTitles(const std::vector<std::string>& titles, std::string_view name) {
  const std::string wanted = lowerCase(std::string(name));
  if (wanted.empty() || wanted.size() > kLongestNameToMend) return {};
  const std::size_t forgiven = editsForgiven(wanted.size());
  std::vector<std::size_t> edits(titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string title = lowerCase(titles[i]);
    edits[i] = editsToABeginning(wanted, title, forgiven);
    for (const std::string& word : wordsOf(title)) {
      edits[i] = std::min(edits[i], editsToABeginning(wanted, word, forgiven));
    }
  }
  std::vector<std::size_t> nearest;
  if (titles.empty()) return nearest;
  const std::size_t fewest = *std::min_element(edits.begin(), edits.end());
  if (fewest > forgiven) return nearest;
  for (std::size_t i = 0; i < titles.size() && nearest.size() < kMostSuggestions; ++i) {
    if (edits[i] == fewest) nearest.push_back(i);
  }
  return nearest;
}

std::vector<std::string> namingWords(const std::vector<std::string>& titles, std::size_t title) {
  std::vector<std::string> naming;
  for (const std::string& word : wordsOf(lowerCase(titles.at(title)))) {
    if (isDigits(word) || std::find(naming.begin(), naming.end(), word) != naming.end()) continue;
    if (titlesFitting(titles, word) == std::vector<std::size_t>{title}) naming.push_back(word);
  }
  return naming;
}

}  // namespace bestiary::cli
