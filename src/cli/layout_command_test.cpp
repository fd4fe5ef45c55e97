/*
 * Runs whole command lines through the test runner and checks what --layout does to status, output
 * and error text. One test goes through the refusals, one compares cards, sheets and the default
 * on standard output, and one reads the booklet that export writes to a directory. Cards are
 * recognised by their article elements, which countOf counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/test_run.h"
#include "cli/usage_error.h"

namespace bestiary::cli {
namespace {

using testing::run;
using Arguments = std::vector<std::string>;

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The pieces searched for here cannot overlap themselves.
std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(LayoutOption, EveryMisuseIsOneLineNamingTheLayouts) {
  struct Case {
    Arguments arguments;
    // The beginning of the error after "bestiary: "; cases that end it with a newline pin the
    // whole line.
    const char* message;
  };
  const Case cases[] = {
      {{"export", "3", "--booklet", "--format", "html", "--layout", "deck"},
       "unknown layout \"deck\"; layouts: sheets, cards\n"},
      {{"export", "3", "--booklet", "--format", "html", "--layout", ""}, "--layout is given an empty value: --layout L\n"},
      {{"export", "3", "--booklet", "--format", "markdown", "--layout", "cards"},
       "--layout is for --format html: cards are printed pages; layouts: sheets, cards\n"},
      {{"sheet", "2", "1", "--group", "3", "--format", "json", "--layout", "cards"}, "--layout is for --format html"},
      {{"sheet", "2", "1", "--group", "3", "--format", "text", "--layout", "cards"}, "--layout is for --format html"},
      {{"profile", "777777", "--group", "2", "--format", "markdown", "--layout=cards"}, "--layout is for --format html"},
      {{"encounter", "5", "--count", "3", "--layout", "cards"}, "--layout is for --format html"},
      {{"sheet", "2", "1", "--format", "html", "--layout", "cards"},
       "--layout is for --booklet or --group: one sheet is a page of its own; layouts: sheets, cards\n"},
      {{"encounter", "5", "--count", "3", "--format", "html", "--layout", "sheets"}, "--layout is for --booklet or --group"},
      {{"encounter", "5", "--table", "--format", "html", "--layout", "cards"}, "--layout is for --booklet or --group"},
      {{"encounter", "5", "--animal", "2", "--format", "html", "--layout", "cards"},
       "--layout is for --booklet or --group"},
      {{"export", "3", "--format", "html", "--layout", "cards"}, "--layout is for --booklet or --group"},
      {{"export", "3", "--booklet", "--format", "html", "--layout", "cards", "--layout", "sheets"},
       "--layout is given twice; give it once\n"},
      {{"sets", "--layout", "cards"}, "unknown option \"--layout\" for sets"},
  };
  for (const Case& c : cases) {
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, kExitUsage) << c.message;
    // rfind from position 0 can match at the very start alone, which makes this a test for a
    // prefix.
    EXPECT_EQ(result.err.rfind(std::string("bestiary: ") + c.message, 0), 0u) << result.err;
    // The first newline has to be the last character, so the error is a single line. An empty
    // error would pass here, since both sides wrap to npos; the prefix check above is what catches
    // it.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(result.out.empty()) << c.message;
  }
}

// Where cards are asked for they come, and the command that writes the
// document again asks for them too; sheets is the default, byte for byte.
TEST(LayoutOption, CardsComeWhereAskedAndSheetsIsTheDefault) {
  const Arguments group = {"encounter", "5", "--animal", "2", "--group", "5", "--seed", "42", "--format", "html"};
  Arguments cards = group;
  cards.insert(cards.end(), {"--layout", "cards"});
  Arguments sheets = group;
  sheets.insert(sheets.end(), {"--layout", "sheets"});
  const auto asCards = run(cards);
  ASSERT_EQ(asCards.status, 0) << asCards.err;
  // The quote after "card" is left open so that further class names may follow it. Five matches
  // for --group 5 means one card per individual.
  EXPECT_EQ(countOf(asCards.out, "<article class=\"cell card"), 5u);
  EXPECT_NE(asCards.out.find("--layout cards --seed 42"), std::string::npos);
  const auto asDefault = run(group);
  // Sheets hold no article element at all, which is what makes the count above a sign of cards.
  EXPECT_EQ(countOf(asDefault.out, "<article"), 0u);
  EXPECT_EQ(run(sheets).out, asDefault.out);

  const auto booklet = run({"encounter", "5", "--table", "--booklet", "--format", "html", "--layout", "cards", "--seed", "9"});
  ASSERT_EQ(booklet.status, 0) << booklet.err;
  // The table has a row for each 2D6 roll from 2 to 12, so eleven cards.
  EXPECT_EQ(countOf(booklet.out, "<article class=\"cell card"), 11u);
  EXPECT_NE(booklet.out.find("bestiary encounter 5 --table --booklet --format html --layout cards --seed 9"),
            std::string::npos);
}

TEST(LayoutOption, ASetBookletAsCardsIsOneFileOfCards) {
  testing::ScratchDirectory scratch;
  const auto result = run({"export", "3", "--booklet", "--format", "html", "--layout", "cards", "--seed", "5", "--dir",
                           scratch.path().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  // Export writes into --dir, so the page is read from the scratch directory and not from the
  // captured output.
  const std::string html = scratch.file("3-Earth Animals.html");
  // One card per creature: this number has to follow the size of set 3.
  EXPECT_EQ(countOf(html, "<article class=\"cell card"), 46u);
  EXPECT_NE(html.find("bestiary export 3 --booklet --format html --layout cards --seed 5"), std::string::npos);
}

}  // namespace
}  // namespace bestiary::cli
