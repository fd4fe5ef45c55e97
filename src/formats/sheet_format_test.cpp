/*
 * Takes each of the three formats from its name to its enum value, then checks the file extension
 * and the opening of the document written for it.
 */
#include "formats/sheet_format.h"

#include <gtest/gtest.h>

#include "formats/test_sample_sheet.h"

namespace bestiary {
namespace {

TEST(SheetFormat, NamesExtensionsAndWriters) {
  struct Case {
    const char* name;
    const char* extension;
    const char* opening;
  };
  const std::vector<SheetModel> sheets{testing::sampleSheet("Wolf")};
  for (const Case& c : {Case{"json", ".json", "{"}, Case{"markdown", ".md", "# Wolf"},
                        Case{"html", ".html", "<!DOCTYPE html>"}}) {
    const std::optional<SheetFormat> format = sheetFormatNamed(c.name);
    // Stops the test on a failed lookup, since the next lines dereference the optional.
    ASSERT_TRUE(format) << c.name;
    EXPECT_EQ(fileExtension(*format), c.extension);
    EXPECT_TRUE(writeSheets(*format, sheets, 1).starts_with(c.opening)) << c.name;
  }
  EXPECT_FALSE(sheetFormatNamed("doc"));  // the export's own formats are not written from the model
  // Names match exactly, case included.
  EXPECT_FALSE(sheetFormatNamed("JSON"));
  EXPECT_FALSE(sheetFormatNamed("md"));
}

}  // namespace
}  // namespace bestiary
