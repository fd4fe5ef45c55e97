#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bestiary {

// One field of a comma-separated text and the line it starts on (1-based).
struct CsvField {
  std::string value;
  int line = 0;
};

using CsvRow = std::vector<CsvField>;

// What stops a text from being read: where, and why.
struct CsvProblem {
  int line = 0;
  std::string message;
  std::size_t field = 0;  // its position in the row, 0-based
  bool wholeText = false;  // a problem of the whole text, of no one field
};

struct CsvText {
  std::vector<CsvRow> rows;
  char delimiter = ',';  // the one its header line uses
  std::optional<CsvProblem> problem;  // set: rows holds those read before it
};

// The delimiter of a text's header, its first line that holds more than
// delimiters and blanks: of comma, semicolon and tab, the one it holds most
// often outside double quotes, a comma on a tie or where it holds none.
// Spreadsheets set to a decimal comma separate fields with semicolons.
char headerDelimiter(std::string_view text);

// Splits a delimited text the way spreadsheets write one: an optional UTF-8
// byte-order mark, line ends CR LF, LF or a lone CR; the delimiter is that of
// the header line (headerDelimiter). A field in double quotes may hold
// delimiters, line breaks (each kept as one LF) and doubled quotes (each one
// quote). A quote inside an unquoted field is an ordinary character. A quote
// left open, text after a closing quote, or a UTF-16 byte-order mark is a
// problem.
CsvText readCsvText(std::string_view text);

// One field as a spreadsheet reads it back: quoted when it holds a comma, a
// quote, a line break, or blanks at either end.
std::string csvField(std::string_view value);

}  // namespace bestiary
