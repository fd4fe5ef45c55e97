/*
 * Drives sessions up to key P and looks at the file names, the file contents and the screen that
 * remain. The name rules are checked directly through exportFileName; the rest goes through the
 * keys, as a user would export. The last test takes away write access to see the failing path.
 */
#include "app/export_file.h"

#include <gtest/gtest.h>

#include "app/test_session.h"
#include "files/test_read_only_directory.h"

namespace bestiary {
namespace {

using testing::TestSession;

const std::string kIndent(15, ' ');

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ExportFileName, KeepsTheNameAndMakesItSafe) {
  EXPECT_EQ(exportFileName("Allosaurus"), "Allosaurus.DOC");
  EXPECT_EQ(exportFileName("Heavy Warhorse "), "Heavy Warhorse .DOC");
  EXPECT_EQ(exportFileName("ULEB (Bestie)"), "ULEB (Bestie).DOC");
  // Only the slash is replaced here; the colon, the dots and the blanks stay.
  EXPECT_EQ(exportFileName("TRAVELLER UPP : ../x"), "TRAVELLER UPP : .._x.DOC");
  // The backslash and the tab each become one underscore.
  EXPECT_EQ(exportFileName("a\\b\tc"), "a_b_c.DOC");
  EXPECT_EQ(exportFileName("caf\xC3\xA9"), "caf\xC3\xA9.DOC");  // the sheet's UTF-8 name
}

TEST(Export, WritesTheFileAndRestartsAtTheMenu) {
  TestSession session;
  session.run("5\r10\rP");
  EXPECT_EQ(session.row(2), kIndent + " Q U O R V A N E  Bestiary");
  const std::string file = session.file("Tarasque.DOC");
  ASSERT_FALSE(file.empty());
  // Strength 27, dexterity 9, hit points 31, intelligence 3; armour 4 / 1.5
  // rounds to 3; move floor(7 * 0.8) = 5. No description: the record follows
  // the attack table's bottom rule directly.
  EXPECT_TRUE(endsWith(file, "\xD9\r\nCT,1\r\nTarasque\r\nP9R300\r\nA\r\nMelee-4\r\n"
                             "Armor, 3 \r\nSpeed, 5 \r\nEND,0\r\n"));
  EXPECT_EQ(session.files(), std::vector<std::string>{"Tarasque.DOC"});
}

// An animal of set 1 gets the letter M where the Tarasque of set 5 gets A.
TEST(Export, FirstSetWritesModeLetterM) {
  TestSession session;
  session.run("1\r1\rP");
  EXPECT_NE(session.file("Blue.DOC").find("\r\nM\r\nMelee-0\r\n"), std::string::npos);
}

TEST(Export, NameWithTrailingBlankKeepsItInTheFileName) {
  TestSession session;
  session.run("3\r27\rP");
  EXPECT_FALSE(session.file("Heavy Warhorse .DOC").empty());
  EXPECT_NE(session.file("Heavy Warhorse .DOC").find("\r\nHeavy Warhorse \r\n"), std::string::npos);
}

TEST(Export, SecondExportReplacesTheFirst) {
  TestSession session;
  session.run("3\r37\rP3\r37\r P");
  const std::string file = session.file("Lion.DOC");
  // Equal first and last positions rule out a second record, so the later export was not appended
  // to the earlier one.
  EXPECT_EQ(file.find("CT,1"), file.rfind("CT,1"));
  EXPECT_EQ(session.files(), std::vector<std::string>{"Lion.DOC"});
}

TEST(Export, UnwritableDirectoryReportsTheFaultAndReturnsToTheSheet) {
  TestSession session;
  testing::ReadOnlyDirectory readOnly(session.directory());
  // Root may write despite the directory's permissions, and then no fault would arise to be
  // tested.
  if (!readOnly.active()) GTEST_SKIP() << "this file system cannot refuse files to root";
  session.run("5\r10\rP");
  ASSERT_EQ(session.port().faults().size(), 1u);
  EXPECT_EQ(session.port().faults()[0].substr(0, 3), "70:");
  // The sheet is still on the screen with its export key offered, so the user can go on from where
  // the fault arose.
  EXPECT_NE(session.row(1).find("Tarasque - "), std::string::npos);
  EXPECT_EQ(session.row(24), kIndent + "(P) Export as DOC");
  EXPECT_TRUE(session.files().empty());
}

}  // namespace
}  // namespace bestiary
