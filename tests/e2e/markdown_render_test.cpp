/*
 * Streams two sheets to a scratch file, runs the external cmark-gfm on it and counts tables and
 * boxes in the HTML it prints, with pipes in one sheet's name and attack label.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/test_scratch_directory.h"
#include "formats/markdown_sheet.h"
#include "formats/test_sample_sheet.h"

// The Markdown sheets rendered by cmark-gfm, as GitHub renders them; skipped
// where cmark-gfm is absent.

namespace bestiary {
namespace {

using testing::sampleSheet;

// Resumes one character past each match's start, so overlaps count: "aa" occurs twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Every table is read as a table and the boxes stay text.
TEST(MarkdownRendered, CmarkGfmRendersEveryTable) {
  if (std::system("command -v cmark-gfm >/dev/null 2>&1") != 0) GTEST_SKIP() << "cmark-gfm is not installed";
  const testing::ScratchDirectory directory;
  const std::filesystem::path file = directory.path() / "sheets.md";
  Sheet piped = sampleSheet("A|B");
  piped.attackLabel = "Claw|Bite";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // cmark-gfm reads it.
  std::ofstream(file) << testing::streamed(
      [](ByteSink sink) { return openMarkdownStream(std::move(sink), StreamOptions{7}); }, {sampleSheet(), piped});
  std::string html;
  // Tables are an extension, hence -e table. If the pipe cannot open, html stays empty and the
  // table count fails.
  if (FILE* pipe = ::popen(("cmark-gfm -e table '" + file.string() + "'").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
    ::pclose(pipe);
  }
  EXPECT_EQ(countOf(html, "<table>"), 12u) << html;
  EXPECT_EQ(html.find("<p>|"), std::string::npos) << "a table row read as a paragraph";
  EXPECT_NE(html.find("<td>Claw|Bite</td>"), std::string::npos);
  // 28 boxes a sheet, 56 in all.
  EXPECT_EQ(countOf(html, "\u2610"), 2u * 28u);
}

}  // namespace
}  // namespace bestiary
