#include "sets/set_file.h"

#include <algorithm>

#include "sets/set_checks.h"
#include "sets/set_columns.h"
#include "text/csv_text.h"
#include "text/comma_list.h"
#include "text/number_syntax.h"
#include "text/plain_punctuation.h"
#include "text/utf8_text.h"

namespace bestiary {

namespace {

std::string lowerCaseTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::string trimmed(text.substr(first, text.find_last_not_of(' ') - first + 1));
  for (char& c : trimmed) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return trimmed;
}

const std::string& columnList() {
  static const std::string list = [] {
    return commaList(kSetColumns, [](const SetColumn& column) { return column.name; }) + ", and " + std::string(kKindColumn) + " if wanted";
  }();
  return list;
}

// A spreadsheet that separates its fields with semicolons or tabs writes
// numbers with a decimal comma: "1,5" there is 1.5. Anything that does not
// make a number so is left as written, for the message to echo.
std::string withDecimalPoint(const std::string& value) {
  const std::size_t comma = value.find(',');
  if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos) return value;
  std::string pointed = value;
  pointed[comma] = '.';
  return isNumberText(pointed) ? pointed : value;
}

bool isBlank(const CsvRow& row) {
  return std::all_of(row.begin(), row.end(), [](const CsvField& field) { return field.value.empty(); });
}

class SetFileChecker {
 public:
  SetFileChecker(const std::filesystem::path& source, SetFileReading& reading, char delimiter)
      : reading_(reading), decimalComma_(delimiter != ',') {
    set_.source = source;
    set_.modeLetter = "A";
  }

  // Every problem is counted; the first few are kept to be shown.
  void report(int line, std::string column, std::string message) {
    if (reading_.problems.size() < kMostProblems) {
      reading_.problems.push_back({line, std::move(column), std::move(message)});
    } else {
      ++reading_.problemsNotShown;
    }
  }

  void checkTitle(const std::filesystem::path& source, PlainPunctuation& replaced) {
    std::string stem = withPlainPunctuation(source.stem().string(), replaced);
    std::replace(stem.begin(), stem.end(), '_', ' ');
    if (const auto problem = bestiary::checkTitle(stem, set_.title)) report(1, "file name", *problem);
  }

  // Maps each field of the header to its column. The rows are read even
  // when it is wrong, by the columns it does name, so that one run shows
  // every problem.
  void readHeader(const CsvRow& header) {
    std::vector<bool> seen(kRecordColumns, false);
    for (const CsvField& field : header) {
      const std::string name = lowerCaseTrimmed(field.value);
      const int column = recordColumnNamed(name);
      if (name == kKindColumn && kindField_ < 0) {
        kindField_ = static_cast<int>(fields_.size());
        fields_.push_back(-1);
        continue;
      }
      if (column < 0 || seen[column]) {
        const std::string label =
            name.empty() ? "field " + std::to_string(fields_.size() + 1) : printableText(shortenedText(field.value, 40));
        report(field.line, label,
               std::string(column < 0 ? "is no column" : "is named twice") + "; the columns are " + columnList());
        fields_.push_back(-1);
        continue;
      }
      seen[column] = true;
      fields_.push_back(column);
    }
    // The whole list of columns once, with the first that is missing.
    bool listed = false;
    for (int column = 0; column < kRecordColumns; ++column) {
      if (seen[column]) continue;
      report(header.front().line, std::string(kSetColumns[column].name),
             "the header lacks this column; " +
                 (listed ? std::string("every column above is needed") : "the columns are " + columnList()));
      listed = true;
    }
  }

  // The column a field of a row stands in, as the header names it.
  std::string columnNameOfField(std::size_t field) const {
    if (field >= fields_.size()) return "field " + std::to_string(field + 1);
    if (static_cast<int>(field) == kindField_) return std::string(kKindColumn);
    if (fields_[field] < 0) return "field " + std::to_string(field + 1);
    return std::string(kSetColumns[fields_[field]].name);
  }

  void readRow(const CsvRow& row) {
    const int line = row.front().line;
    // A row that is wrong is still a creature of the set: its own problem is
    // reported, not the set's being empty.
    ++creatures_;
    // The rows past the 80th must go anyway; leaving them unchecked bounds
    // the work a large file makes.
    if (creatures_ == kMostCreatures + 1) {
      report(line, "name", "the set has more than 80 creatures; a set has 1-80 (the index screen shows 80)");
    }
    if (creatures_ > kMostCreatures) return;
    if (row.size() != fields_.size()) {
      report(line, columnNameOfField(std::min(row.size(), fields_.size())),
             "the row has " + std::to_string(row.size()) + " fields; the header names " +
                 std::to_string(fields_.size()));
      return;
    }
    std::vector<std::string> items(kRecordColumns);
    // Whether each column's cell is good; a column the header lacks is not.
    std::vector<bool> good(kRecordColumns, false);
    bool kindGood = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (static_cast<int>(i) == kindField_) {
        kindGood = readKind(row[i]);
        continue;
      }
      const int column = fields_[i];
      if (column < 0) continue;
      const bool number = kSetColumns[column].type == ColumnType::number;
      const std::string value = number && decimalComma_ ? withDecimalPoint(row[i].value) : row[i].value;
      if (const auto problem = checkCell(column, value, items[column])) {
        report(row[i].line, std::string(kSetColumns[column].name), *problem);
      } else {
        good[static_cast<std::size_t>(column)] = true;
      }
    }
    // The checks across cells run on the cells that are good, so their
    // problems come in the same run as the cells' own.
    bool whole = std::all_of(good.begin(), good.end(), [](bool cell) { return cell; }) && kindGood;
    const bool recordGood = reportColumns(line, checkRecord(items, 0, good));
    whole = whole && recordGood;
    if (recordGood && loadedCheckable(good)) whole = reportColumns(line, checkLoaded(items)) && whole;
    if (whole) set_.items.insert(set_.items.end(), items.begin(), items.end());
  }

  void finish(int lastLine) {
    if (creatures_ == 0) report(lastLine, "name", "the set has no creature; a set has 1-80");
    if (reading_.problems.empty()) reading_.set = std::move(set_);
  }

 private:
  bool readKind(const CsvField& field) {
    const std::string kind = lowerCaseTrimmed(field.value);
    if (kind != kPeople && kind != kAnimals) {
      report(field.line, std::string(kKindColumn),
             "\"" + printableText(shortenedText(field.value, 40)) + "\" is no kind; the kinds are people and animals");
      return false;
    }
    if (!kind_.empty() && kind != kind_) {
      report(field.line, std::string(kKindColumn),
             kind + " differs from the first row's " + kind_ + "; a set has one kind, people or animals");
      return false;
    }
    kind_ = kind;
    set_.modeLetter = kind == kPeople ? "M" : "A";
    return true;
  }

  bool reportColumns(int line, const std::vector<ColumnProblem>& problems) {
    for (const ColumnProblem& problem : problems) {
      report(line, std::string(kSetColumns[problem.column].name), problem.message);
    }
    return problems.empty();
  }

  SetFileReading& reading_;
  bool decimalComma_;
  UserSet set_;
  std::vector<int> fields_;  // the record column of each field; -1 for kind or a wrong name
  int kindField_ = -1;
  std::string kind_;
  int creatures_ = 0;
};

// Replaces the typographic characters of every field; the first replaced
// is noted by its line and field.
void replaceTypography(CsvText& csv, PlainPunctuation& replaced, int& firstLine, std::size_t& firstField) {
  for (CsvRow& row : csv.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::size_t before = replaced.count;
      row[i].value = withPlainPunctuation(row[i].value, replaced);
      if (before == 0 && replaced.count > 0) {
        firstLine = row[i].line;
        firstField = i;
      }
    }
  }
}

}  // namespace

SetFileReading readSetFile(const std::filesystem::path& source, std::string_view bytes) {
  SetFileReading reading;
  CsvText csv = readCsvText(bytes);
  SetFileChecker checker(source, reading, csv.delimiter);
  PlainPunctuation replaced;
  checker.checkTitle(source, replaced);
  const bool inTitle = replaced.count > 0;
  int firstLine = 1;
  std::size_t firstField = 0;
  replaceTypography(csv, replaced, firstLine, firstField);
  std::vector<const CsvRow*> rows;
  for (const CsvRow& row : csv.rows) {
    if (!isBlank(row)) rows.push_back(&row);
  }
  if (rows.empty() && !csv.problem) {
    checker.report(1, "name", "the file has no header; its first row names the columns " + columnList());
    return reading;
  }
  if (!rows.empty()) {
    checker.readHeader(*rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i) checker.readRow(*rows[i]);
    if (!csv.problem) checker.finish(rows.back()->back().line);
  }
  if (csv.problem) {
    const std::string column = csv.problem->wholeText ? "name" : checker.columnNameOfField(csv.problem->field);
    checker.report(csv.problem->line, column, csv.problem->message);
  }
  if (replaced.count > 0) {
    reading.replaced = SetProblem{
        inTitle ? 1 : firstLine, inTitle ? "file name" : checker.columnNameOfField(firstField),
        "warning: " + std::to_string(replaced.count) + " typographic character" + (replaced.count == 1 ? "" : "s") +
            " replaced by plain ones, the first here (code page 437 has none of them): " +
            replacementsText(replaced)};
  }
  return reading;
}

std::string problemText(const std::filesystem::path& source, const SetProblem& problem) {
  return printableText(source.string()) + ":" + std::to_string(problem.line) + ":" + problem.column + ": " +
         problem.message;
}

std::string problemsNotShownText(const std::filesystem::path& source, const SetFileReading& reading) {
  if (reading.problemsNotShown == 0) return "";
  return printableText(source.string()) + ": " + std::to_string(reading.problemsNotShown) + " more problem" +
         (reading.problemsNotShown == 1 ? "" : "s") + " after these " + std::to_string(kMostProblems) +
         "; mend these and read the file again";
}

}  // namespace bestiary
