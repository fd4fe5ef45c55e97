/*
 * Checks the reader and the field writer from outside, mostly through tables of small texts with
 * the rows they must give. valuesOf strips a result down to its strings so that whole tables
 * compare at once; line numbers, field positions and problems have tests of their own. The last
 * test closes the circle by writing values with csvField and reading them back.
 */
#include "text/csv_text.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

// Drops each field's line number, since CsvField defines no comparison and the tables state values
// only.
std::vector<std::vector<std::string>> valuesOf(const CsvText& csv) {
  std::vector<std::vector<std::string>> rows;
  for (const CsvRow& row : csv.rows) {
    rows.emplace_back();
    for (const CsvField& field : row) rows.back().push_back(field.value);
  }
  return rows;
}

TEST(CsvText, ReadsWhatSpreadsheetsWrite) {
  using Rows = std::vector<std::vector<std::string>>;
  const struct {
    const char* name;
    std::string text;
    Rows rows;
  } cases[] = {
      {"LF", "a,b\n1,2\n", Rows{{"a", "b"}, {"1", "2"}}},
      {"CR LF", "a,b\r\n1,2\r\n", Rows{{"a", "b"}, {"1", "2"}}},
      {"lone CR", "a,b\r1,2", Rows{{"a", "b"}, {"1", "2"}}},
      {"byte-order mark", "\xEF\xBB\xBF" "a,b\n", Rows{{"a", "b"}}},
      {"no last line end", "a,b", Rows{{"a", "b"}}},
      {"empty fields", ",,\n", Rows{{"", "", ""}}},
      {"quoted comma", "\"C,1\",x\n", Rows{{"C,1", "x"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",x\n", Rows{{"say \"hi\"", "x"}}},
      {"line breaks in quotes", "\"one\r\ntwo\rthree\nfour\",x\n", Rows{{"one\ntwo\nthree\nfour", "x"}}},
      {"quote inside unquoted", "6\"2,x\n", Rows{{"6\"2", "x"}}},
      {"empty quoted", "\"\",x\n", Rows{{"", "x"}}},
      {"blank line", "a\n\nb\n", Rows{{"a"}, {""}, {"b"}}},
  };
  // c.name is printed with a failure, as the texts themselves are hard to tell apart in a log.
  for (const auto& c : cases) {
    const CsvText csv = readCsvText(c.text);
    EXPECT_FALSE(csv.problem) << c.name;
    EXPECT_EQ(valuesOf(csv), c.rows) << c.name;
  }
}

TEST(CsvText, TakesTheDelimiterFromTheHeaderLine) {
  using Rows = std::vector<std::vector<std::string>>;
  const struct {
    const char* name;
    std::string text;
    char delimiter;
    Rows rows;
  } cases[] = {
      {"semicolons", "a;b\n1,5;\"x;y\"\n", ';', Rows{{"a", "b"}, {"1,5", "x;y"}}},
      {"tabs", "a\tb\r\n\"C,1\"\t2\r\n", '\t', Rows{{"a", "b"}, {"C,1", "2"}}},
      {"commas beat a semicolon", "a,b;c,d\n", ',', Rows{{"a", "b;c", "d"}}},
      {"semicolons beat a comma", "a;b,c;d\n", ';', Rows{{"a", "b,c", "d"}}},
      {"inside quotes they do not count", "\"a;b;c\",d\n", ',', Rows{{"a;b;c", "d"}}},
      {"a quoted header field across lines", "\"a\nb;c\";d\n", ';', Rows{{"a\nb;c", "d"}}},
      {"blank lines before the header", "\n;;\n ,\nname;x\n", ';', Rows{{""}, {"", "", ""}, {" ,"}, {"name", "x"}}},
      {"after a byte-order mark", "\xEF\xBB\xBF" "a\tb\n", '\t', Rows{{"a", "b"}}},
      {"one column", "name\nWolf, grey\n", ',', Rows{{"name"}, {"Wolf", " grey"}}},
      {"a tie", "a,b;c\n", ',', Rows{{"a", "b;c"}}},
      {"empty", "", ',', Rows{}},
  };
  for (const auto& c : cases) {
    // The delimiter is checked twice, from headerDelimiter alone and as the reader reports it, so
    // a mismatch shows which of the two went astray.
    EXPECT_EQ(headerDelimiter(c.text), c.delimiter) << c.name;
    const CsvText csv = readCsvText(c.text);
    EXPECT_FALSE(csv.problem) << c.name;
    EXPECT_EQ(csv.delimiter, c.delimiter) << c.name;
    EXPECT_EQ(valuesOf(csv), c.rows) << c.name;
  }
  // The fault shows only if the semicolon was chosen: split at commas, this line would be one
  // unquoted field in which the quotes are ordinary characters.
  const CsvText after = readCsvText("a;\"b\"c\n");
  ASSERT_TRUE(after.problem);
  EXPECT_EQ(after.problem->field, 1u);
}

TEST(CsvText, FieldsKnowTheLineTheyStartOn) {
  const CsvText csv = readCsvText("h,i\r\n\"a\nb\",c\r\nd,e\r\n");
  ASSERT_EQ(csv.rows.size(), 3u);
  EXPECT_EQ(csv.rows[1][0].line, 2);
  EXPECT_EQ(csv.rows[1][1].line, 3);
  EXPECT_EQ(csv.rows[2][0].line, 4);
}

TEST(CsvText, AnOpenQuoteOrTextAfterAClosingQuoteIsAProblem) {
  const CsvText open = readCsvText("a,b\nx,\"never\nclosed\n");
  ASSERT_TRUE(open.problem);
  // The scan runs on to the end of the text looking for the closing quote, yet the line reported
  // is the one where the quote opened.
  EXPECT_EQ(open.problem->line, 2);
  EXPECT_EQ(open.problem->field, 1u);
  // Only the header row is kept; the row that was being read, with its finished field "x", is
  // dropped.
  EXPECT_EQ(open.rows.size(), 1u);

  const CsvText after = readCsvText("a,\"b\"c\n");
  ASSERT_TRUE(after.problem);
  EXPECT_EQ(after.problem->line, 1);
  EXPECT_EQ(after.problem->field, 1u);
}

TEST(CsvText, AUtf16TextIsAProblemOfTheWholeText) {
  for (const std::string bom : {"\xFF\xFE", "\xFE\xFF"}) {
    // The length is given because the text holds NUL bytes: built from the bare literal, the
    // string would end after "n".
    const CsvText csv = readCsvText(bom + std::string("n\0a\0m\0e\0\n\0", 10));
    ASSERT_TRUE(csv.problem);
    EXPECT_EQ(csv.problem->message, "the file is UTF-16; save it as UTF-8");
    EXPECT_TRUE(csv.problem->wholeText);
    EXPECT_TRUE(csv.rows.empty());
  }
  // A NUL byte elsewhere is an ordinary byte of a field.
  const CsvText nul = readCsvText(std::string("a\0b,c\n", 6));
  ASSERT_FALSE(nul.problem);
  EXPECT_EQ(nul.rows.at(0).at(0).value, std::string("a\0b", 3));
}

TEST(CsvText, WritesFieldsThatReadBackUnchanged) {
  for (const std::string value : {"plain", "", "C,1", "say \"hi\"", "two\nlines", "Heavy Warhorse ", " Tailsweep"}) {
    // Each value is written twice, so it is read back once before a delimiter and once before a
    // line end. The comma between them also makes the header line choose the comma.
    const CsvText csv = readCsvText(csvField(value) + "," + csvField(value) + "\r\n");
    ASSERT_FALSE(csv.problem) << value;
    ASSERT_EQ(csv.rows.size(), 1u) << value;
    EXPECT_EQ(csv.rows[0][0].value, value);
    EXPECT_EQ(csv.rows[0][1].value, value);
  }
  EXPECT_EQ(csvField("plain"), "plain");
  EXPECT_EQ(csvField("a\"b"), "\"a\"\"b\"");
}

}  // namespace
}  // namespace bestiary
