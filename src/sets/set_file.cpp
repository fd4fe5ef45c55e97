#include "sets/set_file.h"

#include <algorithm>

#include "sets/set_checks.h"
#include "sets/set_columns.h"
#include "text/blanks_trimmed.h"
#include "text/csv_text.h"
#include "text/comma_list.h"
#include "text/number_syntax.h"
#include "text/plain_punctuation.h"
#include "text/utf8_text.h"

namespace bestiary {

namespace {

std::string lowerCaseTrimmed(std::string_view text) {
  std::string trimmed(blanksTrimmed(text));
  for (char& c : trimmed) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return trimmed;
}

const std::string& columnList() {
  static const std::string list = [] {
    return commaList(kSetColumns, [](const SetColumn& column) { return column.name; }) + ", and " +
           std::string(kKindColumn) + " and " + std::string(kScaleColumn) + " if wanted";
  }();
  return list;
}

const std::string& sheetColumnList() {
  static const std::string list = [] {
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
    for (const SheetScaleColumn& column : kSheetColumns) (column.required ? required : optional).push_back(column.name);
    auto named = [](std::string_view name) { return name; };
    return "on the sheet's scale " + commaList(required, named) + ", and " + commaList(optional, named) + ", " +
           std::string(kKindColumn) + " and those of the catalogue's scale if wanted";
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

  // The scale the first row names in the scale column, if the header has
  // one; false when it names none, as the header's columns depend on it.
  bool chooseScale(const CsvRow& header, const CsvRow* firstRow) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (lowerCaseTrimmed(header[i].value) != kScaleColumn) continue;
      if (!firstRow || i >= firstRow->size()) return true;
      sheetScale_ = lowerCaseTrimmed((*firstRow)[i].value) == kSheetScale;
      set_.sheetScale = sheetScale_;
      return sheetScale_ || readScale((*firstRow)[i]);
    }
    return true;
  }

  // Maps each field of the header to its column. The rows are read even
  // when it is wrong, by the columns it does name, so that one run shows
  // every problem.
  void readHeader(const CsvRow& header) {
    if (sheetScale_) {
      readSheetHeader(header);
      return;
    }
    std::vector<bool> seen(kRecordColumns, false);
    for (const CsvField& field : header) {
      const std::string name = lowerCaseTrimmed(field.value);
      const int column = recordColumnNamed(name);
      if (name == kKindColumn && kindField_ < 0) {
        kindField_ = static_cast<int>(fields_.size());
        fields_.push_back(-1);
        continue;
      }
      if (name == kScaleColumn && scaleField_ < 0) {
        scaleField_ = static_cast<int>(fields_.size());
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

  // On the sheet's scale: the columns it needs, and those of the catalogue's
  // scale passed over.
  void readSheetHeader(const CsvRow& header) {
    std::vector<bool> seen(kSheetScaleColumns, false);
    std::vector<bool> seenOther(kRecordColumns, false);
    for (const CsvField& field : header) {
      const std::string name = lowerCaseTrimmed(field.value);
      const int column = sheetColumnNamed(name);
      const int other = recordColumnNamed(name);
      int* special = name == kKindColumn ? &kindField_ : name == kScaleColumn ? &scaleField_ : nullptr;
      if (special && *special < 0) {
        *special = static_cast<int>(fields_.size());
        fields_.push_back(-1);
        continue;
      }
      if (column < 0 && other >= 0 && !seenOther[other]) {
        seenOther[other] = true;
        fields_.push_back(kPassedOver);
        continue;
      }
      if (column < 0 || seen[column]) {
        const std::string label =
            name.empty() ? "field " + std::to_string(fields_.size() + 1) : printableText(shortenedText(field.value, 40));
        report(field.line, label,
               std::string(column < 0 && other < 0 ? "is no column" : "is named twice") + "; the columns are " +
                   sheetColumnList());
        fields_.push_back(-1);
        continue;
      }
      seen[column] = true;
      fields_.push_back(column);
    }
    bool listed = false;
    for (int column = 0; column < kSheetScaleColumns; ++column) {
      if (seen[column] || !kSheetColumns[column].required) continue;
      report(header.front().line, std::string(kSheetColumns[column].name),
             "the header lacks this column; " +
                 (listed ? std::string("every column above is needed") : "the columns are " + sheetColumnList()));
      listed = true;
    }
    sheetColumnsNamed_ = std::move(seen);
  }

  // The column a field of a row stands in, as the header names it.
  std::string columnNameOfField(std::size_t field) const {
    if (field >= fields_.size()) return "field " + std::to_string(field + 1);
    if (static_cast<int>(field) == kindField_) return std::string(kKindColumn);
    if (static_cast<int>(field) == scaleField_) return std::string(kScaleColumn);
    if (fields_[field] < 0) return "field " + std::to_string(field + 1);
    return std::string(columnName(fields_[field]));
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
    RowCells cells = readCells(row);
    if (sheetScale_) {
      keepSheetScaleRow(line, cells);
    } else {
      keepRecordRow(line, cells);
    }
  }

  bool namedSheetColumn(int column) const {
    return static_cast<std::size_t>(column) < sheetColumnsNamed_.size() && sheetColumnsNamed_[static_cast<std::size_t>(column)];
  }

  void finish(int lastLine) {
    if (creatures_ == 0) report(lastLine, "name", "the set has no creature; a set has 1-80");
    if (reading_.problems.empty()) reading_.set = std::move(set_);
  }

 private:
  // A row's cells as the set's columns, and whether each is good; a column
  // the header lacks is not.
  struct RowCells {
    std::vector<std::string> items;
    std::vector<bool> good;
    bool kindGood = true;
    bool allGood() const {
      return kindGood && std::all_of(good.begin(), good.end(), [](bool cell) { return cell; });
    }
  };

  RowCells readCells(const CsvRow& row) {
    const auto columns = static_cast<std::size_t>(sheetScale_ ? kSheetScaleColumns : kRecordColumns);
    RowCells cells{std::vector<std::string>(columns), std::vector<bool>(columns, false)};
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (static_cast<int>(i) == kindField_) {
        cells.kindGood = readKind(row[i]);
        continue;
      }
      if (static_cast<int>(i) == scaleField_) {
        cells.kindGood = readScale(row[i]) && cells.kindGood;
        continue;
      }
      const int column = fields_[i];
      if (column < 0) continue;  // a wrong name, or a column this scale passes over
      const auto at = static_cast<std::size_t>(column);
      const bool number = (sheetScale_ ? kSheetColumns[at].type : kSetColumns[at].type) == ColumnType::number;
      const std::string value = number && decimalComma_ ? withDecimalPoint(row[i].value) : row[i].value;
      const auto problem =
          sheetScale_ ? checkSheetCell(column, value, cells.items[at]) : checkCell(column, value, cells.items[at]);
      if (problem) {
        report(row[i].line, std::string(columnName(column)), *problem);
      } else {
        cells.good[at] = true;
      }
    }
    return cells;
  }

  void keepSheetScaleRow(int line, RowCells& cells) {
    // Optional columns the header leaves out are good as they are.
    for (int column = 0; column < kSheetScaleColumns; ++column) {
      if (!kSheetColumns[static_cast<std::size_t>(column)].required && !namedSheetColumn(column)) {
        cells.good[static_cast<std::size_t>(column)] = true;
      }
    }
    if (cells.allGood() && reportColumns(line, checkSheetScaleRow(cells.items))) {
      set_.sheetCreatures.push_back(sheetScaleCreatureOf(cells.items));
    }
  }

  void keepRecordRow(int line, const RowCells& cells) {
    // The checks across cells run on the cells that are good, so their
    // problems come in the same run as the cells' own.
    bool whole = cells.allGood();
    const bool recordGood = reportColumns(line, checkRecord(cells.items, 0, cells.good));
    whole = whole && recordGood;
    if (recordGood && loadedCheckable(cells.good)) whole = reportColumns(line, checkLoaded(cells.items)) && whole;
    if (whole) set_.items.insert(set_.items.end(), cells.items.begin(), cells.items.end());
  }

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

  // The set's scale is the first row's; every row names the same.
  bool readScale(const CsvField& field) {
    const std::string scale = lowerCaseTrimmed(field.value);
    if (scale != kCatalogueScale && scale != kSheetScale) {
      report(field.line, std::string(kScaleColumn),
             "\"" + printableText(shortenedText(field.value, 40)) + "\" is no scale; the scales are catalogue and sheet");
      return false;
    }
    if (scale != (sheetScale_ ? kSheetScale : kCatalogueScale)) {
      report(field.line, std::string(kScaleColumn),
             scale + " differs from the first row's " + std::string(sheetScale_ ? kSheetScale : kCatalogueScale) +
                 "; a set has one scale, catalogue or sheet");
      return false;
    }
    return true;
  }

  std::string_view columnName(int column) const {
    return sheetScale_ ? kSheetColumns[static_cast<std::size_t>(column)].name
                       : kSetColumns[static_cast<std::size_t>(column)].name;
  }

  bool reportColumns(int line, const std::vector<ColumnProblem>& problems) {
    for (const ColumnProblem& problem : problems) {
      report(line, std::string(columnName(problem.column)), problem.message);
    }
    return problems.empty();
  }

  // A field of a catalogue-scale column in a sheet-scale set: not read.
  static constexpr int kPassedOver = -2;

  SetFileReading& reading_;
  bool decimalComma_;
  UserSet set_;
  std::vector<int> fields_;  // the record column of each field; -1 for kind or a wrong name
  std::vector<bool> sheetColumnsNamed_;  // on the sheet's scale: which columns the header names
  int kindField_ = -1;
  int scaleField_ = -1;
  bool sheetScale_ = false;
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
  if (!rows.empty() && checker.chooseScale(*rows.front(), rows.size() > 1 ? rows[1] : nullptr)) {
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
