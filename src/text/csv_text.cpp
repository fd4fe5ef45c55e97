/*
 * Reads delimited text into rows in one forward pass, and quotes single values for writing.
 * readCsvText lets headerDelimiter pick the separator, then hands it to a CsvScanner, whose
 * position and line number advance together. There scan collects rows from scanRow, which passes a
 * field that opens with a quote to scanQuoted. A problem is stored in the result and a false
 * return carries the stop back up to scan, leaving the finished rows in place.
 */
#include "text/csv_text.h"

namespace bestiary {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A UTF-16 text begins with its byte-order mark in either byte order.
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Serves for a single scan: at_ only moves forward and is not rewound. The text is viewed, not
// copied, so it must outlive the scanner.
class CsvScanner {
 public:
  CsvScanner(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

  CsvText scan() {
    CsvText result;
    result.delimiter = delimiter_;
    if (text_.starts_with(kUtf16LittleEndianMark) || text_.starts_with(kUtf16BigEndianMark)) {
      // Read byte by byte it would give a row of garbled fields.
      result.problem = CsvProblem{1, "the file is UTF-16; save it as UTF-8", 0, true};
      return result;
    }
    if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
    // Testing for the end here keeps a final line end from adding an empty row: "a\n" gives one
    // row, "a\n\nb" gives three.
    while (at_ < text_.size()) {
      CsvRow row;
      if (!scanRow(row, result)) return result;
      result.rows.push_back(std::move(row));
    }
    return result;
  }

 private:
  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return text_[at_]; }
  bool atLineEnd() const { return !atEnd() && (peek() == '\n' || peek() == '\r'); }

  // Consumes one line end of any of the three forms.
  void skipLineEnd() {
    if (peek() == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
  }

  // One row up to and including its line end; false on a problem.
  bool scanRow(CsvRow& row, CsvText& result) {
    for (;;) {
      CsvField field{std::string(), line_};
      if (!atEnd() && peek() == '"') {
        if (!scanQuoted(field, result)) {
          // The failed field is not in the row yet, so the row's size is its 0-based position.
          result.problem->field = row.size();
          return false;
        }
      } else {
        while (!atEnd() && peek() != delimiter_ && !atLineEnd()) field.value += text_[at_++];
      }
      row.push_back(std::move(field));
      if (atEnd()) return true;
      if (peek() == delimiter_) {
        ++at_;
        continue;
      }
      skipLineEnd();
      return true;
    }
  }

  // Expects at_ on the opening quote; on success leaves it on the delimiter, line end or end of
  // text that follows the closing one.
  bool scanQuoted(CsvField& field, CsvText& result) {
    // Line breaks inside the field move line_ on, so the opening line is kept for the message
    // about a missing close.
    const int opened = line_;
    ++at_;
    for (;;) {
      if (atEnd()) {
        result.problem = CsvProblem{opened, "a quoted field is never closed; close it with a double quote"};
        return false;
      }
      if (peek() == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          field.value += '"';
          at_ += 2;
          continue;
        }
        ++at_;
        if (!atEnd() && peek() != delimiter_ && !atLineEnd()) {
          result.problem = CsvProblem{line_, "text after the closing quote of a field; a quote inside a quoted "
                                             "field is written twice (\"\")"};
          return false;
        }
        return true;
      }
      if (atLineEnd()) {
        skipLineEnd();
        field.value += '\n';
        continue;
      }
      field.value += text_[at_++];
    }
  }

  std::string_view text_;
  char delimiter_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace

char headerDelimiter(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  constexpr char kDelimiters[] = {',', ';', '\t'};
  std::size_t counts[3] = {};
  bool quoted = false;
  bool filled = false;  // the line holds more than delimiters and blanks
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;  // a doubled quote turns it off and on again
      filled = true;
      continue;
    }
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      if (filled) break;
      // A line such as ";;" is no header, so its counts must not carry over to the next line.
      counts[0] = counts[1] = counts[2] = 0;
      continue;
    }
    bool delimiter = false;
    for (std::size_t i = 0; i < 3; ++i) {
      if (c == kDelimiters[i]) {
        ++counts[i];
        delimiter = true;
      }
    }
    if (!delimiter && c != ' ') filled = true;
  }
  std::size_t most = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    // Strictly greater, so on a tie the earlier entry stays: one comma and one semicolon give a
    // comma.
    if (counts[i] > counts[most]) most = i;
  }
  return kDelimiters[most];
}

CsvText readCsvText(std::string_view text) { return CsvScanner(text, headerDelimiter(text)).scan(); }

std::string csvField(std::string_view value) {
  const bool quoted = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (!quoted) return std::string(value);
  std::string field = "\"";
  for (const char c : value) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace bestiary
