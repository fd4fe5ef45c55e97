/*
 * Runs one generated animal through each format found by name, collecting the stream's bytes in a
 * string to search for a mark.
 */
#include "formats/output_format.h"

#include <gtest/gtest.h>

#include "catalogue/builtin_catalogue.h"
#include "core/encounter_sheets.h"

namespace bestiary {
namespace {

// Every format by its name: the file extension, a mark of its stream of one
// animal, and whether it writes an encounter table.
TEST(OutputFormat, NamesExtensionsStreamsAndTables) {
  struct Case {
    const char* name;
    const char* extension;
    const char* mark;
    bool table;
  };
  // The seed 4 is used twice: here to roll the animal and below in StreamOptions{4}, from where
  // the JSON mark expects it as "seed": 4.
  RandomGenerator random;
  random.seedFromNumber(4);
  const Sheet sheet = EncounterSheets(builtinHabitatTable(), 5).next(random);
  for (const Case& c : {Case{"text", ".txt", "\n┌─", true}, Case{"doc", ".DOC", "\r\n\xDA\xC4", false},
                        Case{"json", ".json", "{\n  \"format_version\": 2,\n  \"seed\": 4,", true},
                        Case{"markdown", ".md", "# ", true}, Case{"html", ".html", "<!DOCTYPE html>", true}}) {
    const OutputFormat* format = outputFormatNamed(c.name);
    // Stops the test on an unknown name, since the lines below dereference the pointer.
    ASSERT_NE(format, nullptr) << c.name;
    EXPECT_EQ(format->fileExtension, c.extension);
    EXPECT_EQ(format->writeEncounterTable != nullptr, c.table) << c.name;
    std::string bytes;
    // The sink appends because a document may arrive in several pieces; bytes is declared before
    // the stream and so outlives it.
    const auto stream = format->openStream([&bytes](std::string_view piece) { bytes += piece; }, StreamOptions{4});
    stream->add(sheet);
    stream->finish();
    EXPECT_NE(bytes.find(c.mark), std::string::npos) << c.name;
  }
  // Lookup is by exact name: neither another case nor the extension without its point finds a
  // format.
  EXPECT_EQ(outputFormatNamed("JSON"), nullptr);
  EXPECT_EQ(outputFormatNamed("md"), nullptr);
  EXPECT_EQ(outputFormatNames(), "text, doc, json, markdown, html");
}

}  // namespace
}  // namespace bestiary
