/*
 * Runs --markdown-style through the commands: sheet has to equal plain markdown output, notes has
 * to open as a note for a sheet, a profile and a single encounter animal, and wrong combinations
 * have to be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/test_run.h"

// --markdown-style as the commands take it.

namespace bestiary::cli {
namespace {

using testing::run;

TEST(MarkdownStyle, SheetIsTheDefaultMarkdownAndNotesIsANote) {
  const std::vector<std::string> sheet{"sheet", "2", "1", "--seed", "42", "--format", "markdown"};
  std::vector<std::string> styled = sheet;
  styled.insert(styled.end(), {"--markdown-style", "sheet"});
  EXPECT_EQ(run(styled).out, run(sheet).out);
  // The first list spells out its type because the element type is deduced from it; the bare
  // braces after it convert to the same type.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"sheet", "2", "1"}, {"profile", "789A87"}, {"encounter", "5", "--animal", "2"}}) {
    std::vector<std::string> notes = arguments;
    notes.insert(notes.end(), {"--seed", "42", "--format", "markdown", "--markdown-style", "notes"});
    const auto result = run(notes);
    EXPECT_EQ(result.status, 0) << result.err;
    // Front matter counts as such only at the very top of a note, so the output must begin with
    // it, with nothing printed before.
    EXPECT_EQ(result.out.rfind("---\nname: \"", 0), 0u) << arguments[0] << "\n" << result.out;
  }
}

TEST(MarkdownStyle, MistakesAreRefusedWithTheRule) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"sheet", "2", "1", "--markdown-style", "notes"}, "--markdown-style is for --format markdown"},
      {{"sheet", "2", "1", "--format", "markdown", "--markdown-style", "wiki"}, "unknown markdown style \"wiki\""},
      {{"encounter", "5", "--count", "2", "--format", "markdown", "--markdown-style", "notes"}, "give --animal N"},
      {{"export", "2", "--booklet", "--format", "markdown", "--markdown-style", "notes"}, "do not go together"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto result = run(arguments);
    EXPECT_EQ(result.status, 64) << arguments[0];
    // The message may stand anywhere in the error, so the wording around it can change freely.
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace bestiary::cli
