#include "text/csv_text.h"

namespace bestiary {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A UTF-16 text begins with its byte-order mark in either byte order.
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {}

  CsvText scan() {
    CsvText result;
    if (text_.starts_with(kUtf16LittleEndianMark) || text_.starts_with(kUtf16BigEndianMark)) {
      // Read byte by byte it would give a row of garbled fields.
      result.problem = CsvProblem{1, "the file is UTF-16; save it as UTF-8", 0, true};
      return result;
    }
    if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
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
          result.problem->field = row.size();
          return false;
        }
      } else {
        while (!atEnd() && peek() != ',' && !atLineEnd()) field.value += text_[at_++];
      }
      row.push_back(std::move(field));
      if (atEnd()) return true;
      if (peek() == ',') {
        ++at_;
        continue;
      }
      skipLineEnd();
      return true;
    }
  }

  bool scanQuoted(CsvField& field, CsvText& result) {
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
        if (!atEnd() && peek() != ',' && !atLineEnd()) {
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
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace

CsvText readCsvText(std::string_view text) { return CsvScanner(text).scan(); }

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
