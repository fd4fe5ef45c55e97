#include "sets/set_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "catalogue/creature_loader.h"
#include "sets/set_columns.h"
#include "sets/user_set.h"
#include "sheet/creature_sheet.h"
#include "sheet/test_sheet_output.h"
#include "sheet/sheet_builder.h"

namespace bestiary {
namespace {

// A good wolf; each case changes some of its cells.
const std::map<std::string, std::string> kWolf = {
    {"name", "Wolf"},          {"strength_low", "8"}, {"strength_high", "10"}, {"dexterity", "14"},
    {"intelligence", "5"},     {"health", "12"},      {"hit_points_low", "11"}, {"hit_points_high", "13"},
    {"move", "9"},             {"dodge", "7"},        {"passive_defence", "1"}, {"armour", "1"},
    {"damage_dice", "1"},      {"damage_adds", "-2"}, {"damage_type", "cut"},   {"reach", "C"},
    {"size", "1"},             {"weight_low", "70"},  {"weight_high", "170"},   {"legs", "4"},
    {"attack", "Teeth"},       {"mass_factor", "1"},  {"skills", ""},           {"abilities", ""},
    {"description", "A wolf."},
};

// Joins the names of kSetColumns in their own order, the order row() also follows, so the two line
// up cell by cell. The text ends in one line feed; tests that add a column cut that last character
// off first and then append the name and a new line end.
std::string header() {
  std::string text;
  for (const SetColumn& column : kSetColumns) text += (text.empty() ? "" : ",") + std::string(column.name);
  return text + "\n";
}

// Writes one line of the file, each cell from the changes if they name its column and from the
// wolf otherwise. A key that is no column of kSetColumns is passed over without a word, so a
// mistyped name in a case leaves the wolf unchanged. A column added to kSetColumns needs a value
// in kWolf too, or at() throws here.
std::string row(const std::map<std::string, std::string>& changes) {
  std::string text;
  for (const SetColumn& column : kSetColumns) {
    const std::string name(column.name);
    const auto changed = changes.find(name);
    std::string value = changed != changes.end() ? changed->second : kWolf.at(name);
    // A comma, a quote or a line feed in a value would otherwise end or split the field. C,1
    // becomes "C,1", and a quote inside is doubled, so that say "hi" is written "say ""hi""".
    // Other characters, semicolons, tabs and control bytes among them, do not cause quoting by
    // themselves.
    if (value.find_first_of(",\"\n") != std::string::npos) {
      std::string quoted = "\"";
      for (const char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      value = quoted + "\"";
    }
    // An empty text stands for "no cell yet", which holds as long as the first column's value is
    // not empty. A case that empties the first cell would lose the comma after it, and the row
    // would come out one field short.
    text += (text.empty() ? "" : ",") + value;
  }
  return text + "\n";
}

SetFileReading readRow(const std::map<std::string, std::string>& changes) {
  return readSetFile("wolves.csv", header() + row(changes));
}

// Every limit, and one step past it: the problem names the column and the valid range.
TEST(SetFile, EachLimitHoldsAndOneStepPastItIsNamed) {
  // The longest name taken. The prefix does not count towards it: "AR-" and these 71 characters
  // pass, although the cell then holds 74, while 72 characters without a prefix are refused.
  const std::string name71(71, 'n');
  const struct {
    // The cells put in place of the wolf's. Several are changed at once where one alone would meet
    // another rule first: to bring both ends of the hit points to 458, for example, low and high
    // change together, so that the low end is not above the high one.
    std::map<std::string, std::string> changes;
    std::string column;  // empty: the row is good
    // A part of the message, searched for anywhere in it, so a case can quote just the piece that
    // matters. Unused when the row is good.
    std::string says;
  } cases[] = {
      {{{"dexterity", "103"}}, "", ""},
      {{{"dexterity", "104"}}, "dexterity", "\"104\" is out of range; dexterity is 0-103"},
      {{{"dexterity", "-1"}}, "dexterity", "is out of range; dexterity is 0-103"},
      {{{"intelligence", "149"}}, "", ""},
      {{{"intelligence", "150"}}, "intelligence", "intelligence is 0-149"},
      {{{"move", "149"}}, "", ""},
      {{{"move", "150"}}, "move", "move is 0-149"},
      {{{"armour", "102"}}, "", ""},
      {{{"armour", "103"}}, "armour", "armour is 0-102"},
      {{{"weight_high", "327674"}}, "", ""},
      {{{"weight_high", "327675"}}, "weight_high", "0-327674 pounds"},
      // A race row's kilograms; a small mass factor keeps the strength it gives on the sheet.
      {{{"name", "AR-Heavy"}, {"weight_low", "147780"}, {"weight_high", "147780"}, {"mass_factor", "0.01"}}, "", ""},
      {{{"name", "AR-Heavy"}, {"weight_low", "147781"}, {"weight_high", "147781"}, {"mass_factor", "0.01"}},
       "weight_high", "0-147780 kilograms"},
      {{{"weight_low", "0"}, {"weight_high", "0"}}, "", ""},
      {{{"weight_low", "0"}}, "weight_low", "infinite ratio"},
      {{{"strength_low", "11"}}, "strength_low", "11 is above strength_high (10)"},
      {{{"hit_points_low", "14"}}, "hit_points_low", "is above hit_points_high"},
      {{{"weight_low", "171"}}, "weight_low", "is above weight_high"},
      {{{"mass_factor", "-0.1"}}, "mass_factor", "mass_factor is 0 or more"},
      {{{"name", name71}}, "", ""},
      {{{"name", name71 + "n"}}, "name", "has 72 characters; a name has 1-71"},
      {{{"name", "AR-" + name71}}, "", ""},
      {{{"name", "AR-"}}, "name", "is empty without its AR or G4 prefix"},
      {{{"name", "XXX Beast"}}, "name", "begins with XXX, which ends a set"},
      {{{"attack", std::string(12, 'a')}}, "", ""},
      {{{"attack", std::string(13, 'a')}}, "attack", "at most 12 characters"},
      {{{"skills", std::string(69, 's')}}, "", ""},
      {{{"skills", std::string(70, 's')}}, "skills", "at most 69 characters"},
      {{{"abilities", std::string(78, 'a')}}, "", ""},
      {{{"abilities", std::string(79, 'a')}}, "abilities", "at most 78 characters"},
      // The wolf's to-hit number " 3+" leaves the range cell 7 characters.
      {{{"reach", "C,1,2,3"}}, "", ""},
      {{{"reach", "C,1,2,34"}}, "reach", "\"C,1,2,34 3+\", has 11 characters; the sheet's range cell holds 10"},
      {{{"damage_type", "bite"}}, "damage_type", "the types are cut, cru and imp"},
      {{{"name", "Loup-garou é"}}, "", ""},
      {{{"name", "Wolf €"}}, "name", "holds \"€\" (U+20AC), which code page 437 has not"},
      {{{"name", "Wolf \U0001F43A"}}, "name", "holds \"\U0001F43A\" (U+1F43A), which code page 437 has not"},
      {{{"name", "Wolf \u0085"}}, "name", "holds \"\\u0085\" (U+0085), which code page 437 has not"},
      {{{"name", "Wolf ☺"}}, "name", "holds a control character, \"☺\" (U+263A, code 1)"},
      {{{"name", "Wolf \xC3"}}, "name", "is not UTF-8 text"},
      {{{"size", "4.6E-3"}}, "", ""},
      {{{"size", "1,5"}}, "size", "\"1,5\" is not a number; numbers take a decimal point"},
      {{{"legs", "four"}}, "legs", "\"four\" is not a number"},
      {{{"dodge", "1E39"}}, "dodge", "is beyond the number range"},
      // Preconverted rows skip the root rule: their strength meets the sheet
      // directly. Cut damage fills the three-dice cells at 240 (160 on the sheet).
      {{{"name", "G4-Big"}, {"strength_low", "240"}, {"strength_high", "240"}}, "", ""},
      {{{"name", "G4-Big"}, {"strength_low", "241"}, {"strength_high", "241"}}, "strength_high",
       "the attack table shows at most 99"},
      {{{"name", "G4-Big"}, {"strength_high", "240"}, {"attack", "2"}}, "attack", "the attack table shows at most 99"},
      {{{"name", "G4-Big"}, {"hit_points_low", "458"}, {"hit_points_high", "458"}}, "", ""},
      {{{"name", "G4-Big"}, {"hit_points_low", "459"}, {"hit_points_high", "459"}}, "hit_points_high",
       "the hit points reach 306"},
      {{{"description", std::string(7700, 'x')}}, "", ""},
      {{{"description", [] {
          // 15,600 characters of one-letter words, for the limit counted in lines of the box, not
          // in characters. The case before it, 7,700 characters without a blank, stays inside the
          // 200 lines.
          std::string many;
          for (int i = 0; i < 7800; ++i) many += "x ";
          return many;
        }()}},
       "description", "needs more lines than the description box has (200)"},
      {{{"description", "two\nlines"}}, "", ""},
      // Numbers exactly as documented, and UTF-8 without overlong forms.
      {{{"legs", "-"}}, "legs", "\"-\" is not a number"},
      {{{"legs", "+"}}, "legs", "\"+\" is not a number"},
      {{{"legs", "."}}, "legs", "\".\" is not a number"},
      {{{"legs", "e"}}, "legs", "\"e\" is not a number"},
      {{{"size", "E5"}}, "size", "\"E5\" is not a number"},
      {{{"size", "1e"}}, "size", "\"1e\" is not a number"},
      {{{"weight_high", "2D6"}}, "weight_high", "\"2D6\" is not a number"},
      {{{"legs", ""}}, "", ""},
      {{{"size", "1e0"}}, "", ""},
      {{{"name", "Wolf \xC0\xAF"}}, "name", "is not UTF-8 text; save the file as UTF-8"},
      {{{"abilities", "\xED\xA0\x80"}}, "abilities", "is not UTF-8 text"},
      // Values the loader would carry past its 16-bit steps: named on the
      // column that brings them back, with its highest value for the row.
      {{{"name", "AR-Giant"}, {"weight_low", "1"}, {"weight_high", "147780"}}, "weight_high",
       "\"147780\" makes the strength reach"},
      {{{"name", "G4-Titan"}, {"strength_low", "0"}, {"strength_high", "0"}, {"weight_low", "1"},
        {"weight_high", "300000"}},
       "weight_high", "; with the rest of this row weight_high is at most "},
      {{{"strength_low", "0"}, {"strength_high", "0"}, {"mass_factor", "3.4E38"}}, "mass_factor",
       "\"3.4E38\" makes the strength reach"},
      {{{"move", "0"}, {"mass_factor", "3.4E38"}}, "mass_factor",
       "makes the move reach beyond any number as the rules convert it; with the rest of this row mass_factor is at "
       "most 28.09 (the highest with which"},
      {{{"name", "G4-Big"}, {"strength_low", "100000"}, {"strength_high", "100000"}}, "strength_high",
       "the strength reaches 66666.66 as the rules convert it; the sheet shows a modifier of two digits, so a "
       "strength of at most 305"},
  };
  for (const auto& c : cases) {
    const SetFileReading reading = readRow(c.changes);
    // A map keeps its keys sorted, so the label shows the alphabetically first changed column, not
    // the first one written in the case: the G4-Big row with attack 2 is labelled "attack=2". The
    // cut at 20 characters keeps the long names and descriptions from flooding a failure report.
    const std::string label = c.changes.begin()->first + "=" + c.changes.begin()->second.substr(0, 20);
    if (c.column.empty()) {
      // The text after << is evaluated when the check fails. Even then the list may be empty,
      // hence the test before the first problem is read.
      EXPECT_TRUE(reading.set) << label << ": "
                               << (reading.problems.empty() ? "" : problemText("wolves.csv", reading.problems[0]));
      continue;
    }
    ASSERT_FALSE(reading.set) << label;
    // Exactly one: a value past its limit must not set off a second problem in another check. The
    // reads of problems[0] below rely on this, which is why it is an ASSERT; it ends the whole
    // test, and the cases after the failing one do not run.
    ASSERT_EQ(reading.problems.size(), 1u) << label;
    EXPECT_EQ(reading.problems[0].line, 2) << label;
    EXPECT_EQ(reading.problems[0].column, c.column) << label;
    EXPECT_NE(reading.problems[0].message.find(c.says), std::string::npos)
        << label << ": " << reading.problems[0].message;
  }
}

// Without a kind column the set is one of animals, mode letter "A"; people give "M". The column's
// name and its values are taken in any of the cases tried here, "Kind" and "People" as well as
// "people", and the problem text still names the column "kind".
TEST(SetFile, TakesTheTitleFromTheFileNameAndTheKindFromItsColumn) {
  const SetFileReading animals = readSetFile("/some/where/Ice_Age.csv", header() + row({}));
  ASSERT_TRUE(animals.set);
  EXPECT_EQ(animals.set->title, "Ice Age");
  EXPECT_EQ(animals.set->modeLetter, "A");
  EXPECT_EQ(animals.set->creatureCount(), 1);

  // Adds a 26th column by replacing the closing line feed with ",Kind" and a new line end. The
  // rows below are extended in the same way, which puts each creature's kind in the last field,
  // under that name.
  const std::string withKind = header().substr(0, header().size() - 1) + ",Kind\n";
  const std::string personRow = row({{"name", "AR-Hero"}, {"weight_low", "70"}, {"weight_high", "90"}});
  const SetFileReading people =
      readSetFile("heroes.csv", withKind + personRow.substr(0, personRow.size() - 1) + ",People\n");
  ASSERT_TRUE(people.set);
  EXPECT_EQ(people.set->modeLetter, "M");

  const SetFileReading mixed = readSetFile(
      "mixed.csv", withKind + row({}).substr(0, row({}).size() - 1) + ",people\n" +
                       row({}).substr(0, row({}).size() - 1) + ",animals\n");
  ASSERT_EQ(mixed.problems.size(), 1u);
  EXPECT_EQ(problemText("mixed.csv", mixed.problems[0]),
            "mixed.csv:3:kind: animals differs from the first row's people; a set has one kind, people or animals");

  // A title has at most 60 characters, counted without the extension: a stem of 61 is refused
  // under the column "file name", and one of 60 is taken.
  const SetFileReading title = readSetFile(std::string(61, 't') + ".csv", header() + row({}));
  ASSERT_EQ(title.problems.size(), 1u);
  EXPECT_EQ(title.problems[0].column, "file name");
  EXPECT_TRUE(readSetFile(std::string(60, 't') + ".csv", header() + row({})).set);
}

TEST(SetFile, TheHeaderNamesEveryColumnOnceInAnyOrder) {
  std::string reversedHeader;
  std::string reversedRow;
  // Builds header and row side by side from the last column to the first, so both are reversed
  // alike. The wolf's cells hold no comma or quote and can be joined here without row()'s quoting.
  for (auto column = kSetColumns.rbegin(); column != kSetColumns.rend(); ++column) {
    reversedHeader += (reversedHeader.empty() ? "" : ",") + std::string(column->name);
    reversedRow += (reversedRow.empty() ? "" : ",") + kWolf.at(std::string(column->name));
  }
  // The blank before the first column name must not become part of it; with the blank kept, the
  // column would be unknown and its proper name missing.
  const SetFileReading reversed = readSetFile("w.csv", " " + reversedHeader + "\n" + reversedRow + "\n");
  ASSERT_TRUE(reversed.set);
  const SetFileReading forward = readSetFile("w.csv", header() + row({}));
  // The items are stored in an order of the program's own, whatever order the file has, so the two
  // lists must be equal element by element.
  EXPECT_EQ(reversed.set->items, forward.set->items);

  // Lacks legs, adds the unknown colour and repeats name, and no creature follows. That makes four
  // problems in a fixed order: first those met while going through the header from left to right,
  // then the missing column, then the empty set.
  const std::string noLegs = "name,strength_low,strength_high,dexterity,intelligence,health,hit_points_low,"
                             "hit_points_high,move,dodge,passive_defence,armour,damage_dice,damage_adds,"
                             "damage_type,reach,size,weight_low,weight_high,attack,mass_factor,skills,abilities,"
                             "description,colour,name\n";
  const SetFileReading wrong = readSetFile("w.csv", noLegs);
  ASSERT_EQ(wrong.problems.size(), 4u);
  EXPECT_EQ(wrong.problems[0].column, "colour");
  EXPECT_NE(wrong.problems[0].message.find("is no column"), std::string::npos);
  EXPECT_EQ(wrong.problems[1].column, "name");
  EXPECT_NE(wrong.problems[1].message.find("is named twice"), std::string::npos);
  EXPECT_EQ(wrong.problems[2].column, "legs");
  EXPECT_NE(wrong.problems[2].message.find("the header lacks this column"), std::string::npos);
  EXPECT_EQ(wrong.problems[3].message, "the set has no creature; a set has 1-80");

  // Many columns missing: the list of columns is given once, not for each.
  const SetFileReading sparse = readSetFile("s.csv", "name,strength_low\nX,1\n");
  ASSERT_EQ(sparse.problems.size(), 20u);
  EXPECT_EQ(sparse.problemsNotShown, 3u);
  EXPECT_EQ(problemsNotShownText("s.csv", sparse), "s.csv: 3 more problems after these 20; mend these and read the file again");
  EXPECT_NE(sparse.problems[0].message.find("the columns are name, strength_low"), std::string::npos);
  // Starts at 1 because the first problem is the one that carries the list of columns, checked
  // just above.
  for (std::size_t i = 1; i < sparse.problems.size(); ++i) {
    EXPECT_EQ(sparse.problems[i].message, "the header lacks this column; every column above is needed");
  }
}

TEST(SetFile, RowsMatchTheHeaderAndBlankRowsAreSkipped) {
  const std::string good = row({});
  // Cuts the row at its last comma and so drops the description, the last column. This works
  // because the wolf's description holds no comma of its own.
  const std::string shortRow = good.substr(0, good.rfind(',')) + "\n";
  const SetFileReading reading =
      readSetFile("w.csv", header() + ",,,,\n" + good + "\n" + shortRow + good.substr(0, good.size() - 1) + ",x\n");
  ASSERT_EQ(reading.problems.size(), 2u);
  // A short row is reported on the first column it does not reach. A long one has no column name
  // for its extra field, so the field's number stands in its place.
  EXPECT_EQ(problemText("w.csv", reading.problems[0]), "w.csv:5:description: the row has 24 fields; the header names 25");
  EXPECT_EQ(problemText("w.csv", reading.problems[1]), "w.csv:6:field 26: the row has 26 fields; the header names 25");

  // A line break inside a quoted field moves the lines after it.
  const SetFileReading broken = readSetFile("w.csv", header() + row({{"description", "a\nb"}}) + row({{"move", "x"}}));
  ASSERT_EQ(broken.problems.size(), 1u);
  EXPECT_EQ(broken.problems[0].line, 4);
}

// The highest value a problem names ("is at most X"), read back to try it.
std::string highestNamed(const std::string& message) {
  const std::string marker = " is at most ";
  const std::size_t at = message.find(marker);
  if (at == std::string::npos) return "";
  const std::size_t start = at + marker.size();
  // Takes the text up to the next blank: from "mass_factor is at most 28.09 (the highest" comes
  // "28.09". When the number ends the message, find gives npos, the count becomes very large, and
  // substr stops at the end of the text. A message without the marker gives an empty string, which
  // the caller checks for.
  return message.substr(start, message.find(' ', start) - start);
}

// Whatever the checks take loads, rolls at both ends and draws: the checks
// run the loader's own conversion, so they cannot let through a row it
// cannot carry. Each highest value named is itself taken, and a step above
// it refused.
TEST(SetFile, RowsTheChecksTakeLoadAndRollAtBothEndsAndTheirBoundsHold) {
  using Changes = std::map<std::string, std::string>;
  // Each of these must be refused with one problem that names a highest value; a row refused
  // without " is at most " in its message cannot serve here. They reach the limits through
  // different columns and through race, preconverted and plain names.
  const Changes rows[] = {
      {{"name", "AR-Giant"}, {"weight_low", "1"}, {"weight_high", "147780"}},
      {{"name", "AR-Hero"}, {"weight_low", "70"}, {"weight_high", "90"}, {"mass_factor", "1e30"}},
      {{"name", "G4-Titan"}, {"strength_low", "0"}, {"strength_high", "0"}, {"weight_low", "1"},
       {"weight_high", "300000"}},
      {{"name", "G4-Titan"}, {"strength_low", "0"}, {"strength_high", "0"}, {"hit_points_low", "0"},
       {"hit_points_high", "0"}, {"weight_low", "3"}, {"weight_high", "327674"}, {"legs", "4"}},
      {{"strength_low", "0"}, {"strength_high", "0"}, {"mass_factor", "3.4E38"}},
      {{"strength_low", "0"}, {"strength_high", "0"}, {"weight_low", "6"}, {"weight_high", "327674"}},
      {{"move", "0"}, {"mass_factor", "3.4E38"}},
      {{"name", "AR-Swift"}, {"health", "3E38"}},
      {{"name", "G4-Big"}, {"strength_low", "30"}, {"strength_high", "100000"}, {"damage_type", "imp"}},
  };
  for (const Changes& changes : rows) {
    std::string label;
    for (const auto& [column, value] : changes) label += column + "=" + value + " ";
    const SetFileReading reading = readRow(changes);
    ASSERT_EQ(reading.problems.size(), 1u) << label;
    const SetProblem& problem = reading.problems[0];
    const std::string highest = highestNamed(problem.message);
    ASSERT_FALSE(highest.empty()) << label << problem.message;
    // Only the column the problem names is replaced; the other cells stay as they were, because
    // the bound is given for "the rest of this row". The assignment also works when that column
    // was not among the changes: it then takes the place of the wolf's own value.
    Changes atBound = changes;
    atBound[problem.column] = highest;
    const SetFileReading taken = readRow(atBound);
    ASSERT_TRUE(taken.set) << label << problem.column << "=" << highest << ": "
                           << problemText("w.csv", taken.problems.at(0));
    Changes above = changes;
    char step[32];
    // One percent above the named value: 28.09 becomes 28.3709. Nine significant digits are enough
    // to tell any two floats apart, and such a number fits well within the 32 bytes. The bound
    // must be above 0, since one percent more than 0 is 0 again, which would be taken.
    std::snprintf(step, sizeof step, "%.9g", std::stod(highest) * 1.01);
    above[problem.column] = step;
    EXPECT_FALSE(readRow(above).set) << label << problem.column << "=" << above[problem.column];

    // The set as the program meets it: loaded with any dice, and rolled at
    // both ends of every range.
    CreatureTable table;
    RandomGenerator random;
    loadUserSet(*taken.set, table, random);
    // The lowest fraction, the middle and the largest float below 1, about 0.99999994. That last
    // one is where rounding is most likely to carry a roll to the top of its range or past it.
    for (const float r : {0.0f, 0.5f, std::nextafter(1.0f, 0.0f)}) {
      // A copy, so that each roll starts from the creature as loaded and not from the result of
      // the roll before it. Entries count from 1, and the set holds a single creature.
      CreatureRecord creature = table.at(1);
      EXPECT_NO_THROW(rollCreatureWith(creature, r)) << label << r;
      testing::ScreenPiecesCatcher screen;
      EXPECT_NO_THROW(printCreatureSheet(screen, buildSheet(creature, "A"))) << label << r;
    }
  }
}

// Text from the file that is repeated in a message is written without control bytes and is cut
// after 40 characters, with "..." to show it. The cut changes the message and not the value: 101
// zeros followed by 171 are still compared as 171 with weight_high 170, while 40 zeros are shown.
TEST(SetFile, EchoedTextIsEscapedAndCut) {
  // Two spellings in the cases matter. A text with a NUL byte is built with its length, since a
  // plain literal would end at the NUL. "\x9B" and "2J" are two literals because a hex escape
  // takes in every hex digit after it and would otherwise swallow the 2.
  const struct {
    std::map<std::string, std::string> changes;
    std::string says;
  } cases[] = {
      {{{"legs", "\x1B]0;owned\x07"}}, "\"\\x1B]0;owned\\x07\" is not a number"},
      {{{"legs", std::string("4\0", 2)}}, "\"4\\x00\" is not a number"},
      {{{"legs", "\x9B" "2J"}}, "\"\\x9B2J\" is not a number"},
      {{{"legs", std::string(3'000'000, '7') + "x"}}, "\"" + std::string(40, '7') + "...\" is not a number"},
      {{{"strength_low", "1" + std::string(100, '0')}}, "\"1" + std::string(39, '0') + "...\" is beyond the number range"},
      {{{"weight_low", "0" + std::string(100, '0') + "171"}}, "w.csv:2:weight_low: 0" + std::string(39, '0') + "... is above weight_high (170)"},
  };
  for (const auto& c : cases) {
    const SetFileReading reading = readRow(c.changes);
    ASSERT_EQ(reading.problems.size(), 1u) << c.says;
    const std::string text = problemText("w.csv", reading.problems[0]);
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    // Holds the whole line short even for the cell of three million digits.
    EXPECT_LT(text.size(), 300u) << c.says;
  }

  // Header names, kinds and file names too: every line stays one line.
  const SetFileReading named = readSetFile("w.csv", "\x1B[2J" + std::string(500, 'h') + "," + header());
  ASSERT_FALSE(named.problems.empty());
  EXPECT_EQ(named.problems[0].column, "\\x1B[2J" + std::string(36, 'h') + "...");
  const std::string rowText = row({});
  const SetFileReading kind = readSetFile("w.csv", header().substr(0, header().size() - 1) + ",kind\n" +
                                                       rowText.substr(0, rowText.size() - 1) + ",\x1B]2;people\x07\n");
  ASSERT_EQ(kind.problems.size(), 1u);
  EXPECT_EQ(kind.problems[0].message, "\"\\x1B]2;people\\x07\" is no kind; the kinds are people and animals");
  // The path is escaped too, its line feed as \n and its escape byte as \x1B, so that a problem
  // stays on one line whatever the file is called.
  EXPECT_EQ(problemText("dir\nname/\x1B[1mW.csv", SetProblem{2, "legs", "m"}), "dir\\nname/\\x1B[1mW.csv:2:legs: m");
}

TEST(SetFile, ANulByteOrAUtf16FileIsReportedWhole) {
  // Every problem of the row on its own line, NUL bytes written out.
  const SetFileReading nul = readRow({{"legs", std::string("\0", 1)}, {"name", std::string("W\0lf", 4)}});
  ASSERT_EQ(nul.problems.size(), 2u);
  EXPECT_EQ(problemText("w.csv", nul.problems[0]),
            "w.csv:2:name: holds a control character, \"\\x00\" (U+0000, code 0); texts hold characters of code page 437 "
            "from code 32 on");
  EXPECT_EQ(problemText("w.csv", nul.problems[1]),
            "w.csv:2:legs: \"\\x00\" is not a number; a number such as 12, -3, 1.5 or 4.6E-3");

  std::string utf16 = "\xFF\xFE";
  for (const char c : header() + row({})) utf16 += std::string{c, '\0'};
  const SetFileReading wide = readSetFile("w.csv", utf16);
  ASSERT_EQ(wide.problems.size(), 1u);
  EXPECT_EQ(problemText("w.csv", wide.problems[0]), "w.csv:1:name: the file is UTF-16; save it as UTF-8");
}

TEST(SetFile, ARowOfTheWrongLengthIsStillACreature) {
  const std::string good = row({});
  // The row is one field short and the set has no other. It must still count as a creature, or
  // "the set has no creature" would appear as a second problem that says nothing true about the
  // file.
  const SetFileReading reading = readSetFile("w.csv", header() + good.substr(0, good.rfind(',')) + "\n");
  ASSERT_EQ(reading.problems.size(), 1u) << reading.problems.back().message;
  EXPECT_EQ(problemText("w.csv", reading.problems[0]), "w.csv:2:description: the row has 24 fields; the header names 25");
}

TEST(SetFile, ASetHoldsOneToEightyCreatures) {
  EXPECT_EQ(problemText("w.csv", readSetFile("w.csv", header()).problems.at(0)),
            "w.csv:1:name: the set has no creature; a set has 1-80");
  // A file with no bytes at all must also come back as a problem and not as an empty set; at()
  // would throw if the list were empty.
  EXPECT_EQ(readSetFile("w.csv", "").problems.at(0).column, "name");
  std::string eighty = header();
  for (int i = 0; i < 80; ++i) eighty += row({});
  ASSERT_TRUE(readSetFile("w.csv", eighty).set);
  EXPECT_EQ(readSetFile("w.csv", eighty).set->creatureCount(), 80);
  const SetFileReading more = readSetFile("w.csv", eighty + row({}));
  ASSERT_EQ(more.problems.size(), 1u);
  EXPECT_EQ(problemText("w.csv", more.problems[0]),
            "w.csv:82:name: the set has more than 80 creatures; a set has 1-80 (the index screen shows 80)");
}

TEST(SetFile, ReportsUpToTwentyProblemsAndAnOpenQuote) {
  std::string bad = header();
  // Thirty rows with one bad cell each: 20 problems are listed and the other 10 counted, so the
  // reader goes on after the list is full.
  for (int i = 0; i < 30; ++i) bad += row({{"dexterity", "200"}});
  const SetFileReading many = readSetFile("w.csv", bad);
  EXPECT_EQ(many.problems.size(), kMostProblems);
  EXPECT_EQ(many.problemsNotShown, 10u);
  EXPECT_EQ(problemsNotShownText("w.csv", readSetFile("w.csv", header() + row({}))), "");

  const SetFileReading open = readSetFile("w.csv", header() + row({}) + "Wolf,\"8,10\n");
  ASSERT_EQ(open.problems.size(), 1u);
  EXPECT_EQ(problemText("w.csv", open.problems[0]),
            "w.csv:3:strength_low: a quoted field is never closed; close it with a double quote");
}

// The checks across cells run beside the cells' own, on the cells that are
// good: one run names every problem, and a bad cell gives no second,
// spurious one.
TEST(SetFile, EveryProblemOfARowComesInOneRun) {
  using Found = std::vector<std::pair<std::string, std::string>>;  // column, part of the message
  // Within a row, the problems of single cells come before those found across cells. That is why
  // dexterity precedes strength_low in the first case, although strength_low is the earlier
  // column, and the expected lists must keep this order.
  const struct {
    std::map<std::string, std::string> changes;
    Found found;
  } cases[] = {
      {{{"dexterity", "x"}, {"strength_low", "11"}},
       Found{{"dexterity", "\"x\" is not a number"}, {"strength_low", "11 is above strength_high (10)"}}},
      {{{"intelligence", "150"}, {"reach", "C,1,2,34"}},
       Found{{"intelligence", "intelligence is 0-149"}, {"reach", "has 11 characters"}}},
      {{{"strength_low", "1,5"}, {"weight_low", "0"}},
       Found{{"strength_low", "\"1,5\" is not a number"}, {"weight_low", "infinite ratio"}}},
      {{{"skills", std::string(70, 's')}, {"name", "G4-Big"}, {"strength_low", "241"}, {"strength_high", "241"}},
       Found{{"skills", "at most 69 characters"}, {"strength_high", "the attack table shows at most 99"}}},
      // A bad cell keeps the checks that read it from guessing at it.
      {{{"weight_low", "x"}}, Found{{"weight_low", "\"x\" is not a number"}}},
      {{{"strength_high", "x"}, {"strength_low", "11"}}, Found{{"strength_high", "\"x\" is not a number"}}},
      {{{"dexterity", "x"}, {"reach", "C,1,2,34"}}, Found{{"dexterity", "\"x\" is not a number"}}},
  };
  for (const auto& c : cases) {
    const SetFileReading reading = readRow(c.changes);
    const std::string label = c.changes.begin()->first + "=" + c.changes.begin()->second.substr(0, 20);
    // The sizes must agree before the loop, which reads both lists with one index.
    ASSERT_EQ(reading.problems.size(), c.found.size()) << label << ": " << problemText("w.csv", reading.problems[0]);
    for (std::size_t i = 0; i < c.found.size(); ++i) {
      EXPECT_EQ(reading.problems[i].line, 2) << label;
      EXPECT_EQ(reading.problems[i].column, c.found[i].first) << label;
      EXPECT_NE(reading.problems[i].message.find(c.found[i].second), std::string::npos)
          << label << ": " << reading.problems[i].message;
    }
  }

  // A header that lacks a column: the rows are still read by the others.
  std::string noLegsHeader;
  std::string noLegsRow;
  for (const SetColumn& column : kSetColumns) {
    if (column.name == "legs") continue;
    noLegsHeader += (noLegsHeader.empty() ? "" : ",") + std::string(column.name);
    noLegsRow += (noLegsRow.empty() ? "" : ",") + (column.name == "dexterity" ? "200" : kWolf.at(std::string(column.name)));
  }
  const SetFileReading lacking = readSetFile("w.csv", noLegsHeader + "\n" + noLegsRow + "\n");
  ASSERT_EQ(lacking.problems.size(), 2u);
  EXPECT_EQ(lacking.problems[0].column, "legs");
  EXPECT_EQ(problemText("w.csv", lacking.problems[1]),
            "w.csv:2:dexterity: \"200\" is out of range; dexterity is 0-103 (the sheet's 68 wound marks)");
}

// What a spreadsheet set to a decimal comma writes: semicolons between the
// fields, quotes where a field holds one.
TEST(SetFile, ASemicolonOrTabFileLoadsAsItsCommaTwin) {
  // The comma in the reach and the quotes in the description make row() quote both cells. The
  // semicolon in the description would not do so alone, yet it needs the quotes once semicolons
  // separate the fields.
  const std::map<std::string, std::string> changes = {{"reach", "C,1"}, {"description", "A wolf; grey, \"old\"."}};
  const SetFileReading commas = readRow(changes);
  ASSERT_TRUE(commas.set);
  for (const char delimiter : {';', '\t'}) {
    std::string text;
    for (const std::string& line : {header(), row(changes)}) {
      bool quoted = false;
      for (const char c : line) {
        // Every quote character flips the state. A doubled quote inside a field flips it twice and
        // leaves it as it was, so no separate case is needed for it, and separators are exchanged
        // outside quotes only.
        if (c == '"') quoted = !quoted;
        text += c == ',' && !quoted ? delimiter : c;
      }
    }
    // Unquoted, a comma is text; in quotes, so is the delimiter.
    ASSERT_NE(text.find("\"C,1\""), std::string::npos) << text;
    // Takes the quotes off the reach: five characters become three. In a comma file this would
    // split the field in two; here the comma is plain text. The ASSERT before it matters, since
    // replace throws when the text was not found.
    text.replace(text.find("\"C,1\""), 5, "C,1");
    const SetFileReading other = readSetFile("wolves.csv", text);
    ASSERT_TRUE(other.set) << (other.problems.empty() ? "" : problemText("w.csv", other.problems[0]));
    EXPECT_EQ(other.set->items, commas.set->items);
  }

  // Such a spreadsheet writes numbers with a decimal comma; a comma file may not.
  std::string semicolons = header() + row({{"mass_factor", "1.5"}, {"size", "4.6E-3"}});
  const SetFileReading points = readSetFile("w.csv", semicolons);
  ASSERT_TRUE(points.set);
  for (char& c : semicolons) c = c == ',' ? ';' : c;
  // The semicolons on both sides make the match a whole field, so that 1.5 is not found inside
  // another value. The lengths 5 and 8 cover the field with both its separators and must change
  // with the numbers typed above.
  semicolons.replace(semicolons.find(";1.5;"), 5, ";1,5;");
  semicolons.replace(semicolons.find(";4.6E-3;"), 8, ";4,6E-3;");
  const SetFileReading decimalCommas = readSetFile("w.csv", semicolons);
  ASSERT_TRUE(decimalCommas.set) << problemText("w.csv", decimalCommas.problems.at(0));
  EXPECT_EQ(decimalCommas.set->items, points.set->items);
  // row() quotes this value, so it reaches the number check as one field of a comma file. The
  // semicolon file below holds the same text unquoted. One comma may stand for the decimal point
  // there, but two make no number in either.
  const SetFileReading notNumbers = readSetFile("w.csv", header() + row({{"legs", "1,5,5"}}));
  ASSERT_EQ(notNumbers.problems.size(), 1u);
  EXPECT_NE(notNumbers.problems[0].message.find("\"1,5,5\" is not a number"), std::string::npos);
  std::string twoCommas = header() + row({});
  for (char& c : twoCommas) c = c == ',' ? ';' : c;
  // legs is the only cell of the wolf that is exactly 4, so this finds the right field.
  twoCommas.replace(twoCommas.find(";4;"), 3, ";1,5,5;");
  const SetFileReading stillNot = readSetFile("w.csv", twoCommas);
  ASSERT_EQ(stillNot.problems.size(), 1u);
  EXPECT_NE(stillNot.problems[0].message.find("\"1,5,5\" is not a number"), std::string::npos);
}

TEST(SetFile, TypographicCharactersBecomePlainWithOneWarning) {
  // The same texts in plain characters: the items the fancy row must end up with, and the proof
  // that plain quotes, hyphens and dots cause no warning.
  const SetFileReading plain = readRow({{"name", "Wolf's \"Bane\""}, {"description", "Grey -- old... 6'2\" - 1 kg."}});
  ASSERT_TRUE(plain.set);
  EXPECT_FALSE(plain.replaced);

  // Three characters are replaced in the name and seven in the description, which makes the ten of
  // the warning. It is placed on the first of them, in the name, and lists each kind once for the
  // whole file.
  const SetFileReading fancy =
      readRow({{"name", "Wolf’s “Bane”"}, {"description", "Grey — old…\u00A06′2″ – 1\u202Fkg."}});
  ASSERT_TRUE(fancy.set) << problemText("w.csv", fancy.problems.at(0));
  EXPECT_EQ(fancy.set->items, plain.set->items);
  ASSERT_TRUE(fancy.replaced);
  EXPECT_EQ(problemText("w.csv", *fancy.replaced),
            "w.csv:2:name: warning: 10 typographic characters replaced by plain ones, the first here (code page 437 "
            "has none of them): ’ and ′ by ', “, ” and ″ by \", – by -, — by --, … by ..., U+00A0 and U+202F by a "
            "blank");

  // In a number, in the title; what is not typographic is still refused, named.
  const SetFileReading minus = readSetFile("Wolf’s_Den.csv", header() + row({{"damage_adds", "−2"}}));
  ASSERT_TRUE(minus.set);
  EXPECT_EQ(minus.set->title, "Wolf's Den");
  ASSERT_TRUE(minus.replaced);
  EXPECT_EQ(minus.replaced->line, 1);
  EXPECT_EQ(minus.replaced->column, "file name");
  EXPECT_NE(minus.replaced->message.find("2 typographic characters"), std::string::npos);
  // Replacing and refusing do not exclude each other. The curly quotes are replaced and give the
  // warning, while the euro sign has no plain form and gives the problem, so both parts of the
  // reading are filled.
  const SetFileReading euro = readRow({{"name", "“Wolf” €"}});
  ASSERT_EQ(euro.problems.size(), 1u);
  EXPECT_NE(euro.problems[0].message.find("\"€\" (U+20AC)"), std::string::npos);
  EXPECT_TRUE(euro.replaced);
}

}  // namespace
}  // namespace bestiary

namespace bestiary {
namespace {

// Three creatures as a game master types them, on the sheet's scale: only the
// columns it needs, in an order of the writer's choosing.
const std::string kSwampOnTheSheet =
    "name,scale,strength_low,strength_high,dexterity,intelligence,endurance_low,endurance_high,armour,move,"
    "weight_low,weight_high,reach,legs,damage_type,attack,skills\n"
    "Bog Troll,sheet,40,50,12,4,30,36,5,6,900,1000,\"C,1\",2,cru,Claws,\"Stealth-3, Swimming-2\"\n"
    "Marsh Wisp,sheet,3,3,16,8,4,4,0,12,0.5,0.5,C,0,imp,,\n"
    "Fen Hound,sheet,12,14,11,3,10,12,1,10,30,45,C,4,cut,,\n";

// What one creature's sheet must show, in the sheet's own units. The initialisers below go by
// position, so the order of the fields matters; intelligence stands before endurance here, unlike
// in the sheet's attributes.
struct Typed {
  float strengthLow, strengthHigh, dexterity, intelligence, enduranceLow, enduranceHigh, armour, move, kgLow, kgHigh;
  const char* range;
  const char* label;
};

// Every sheet of the three, at load under many seeds and at both ends of the
// roll, shows what was typed: each attribute inside its range, the armour
// points and move as typed, the weight inside its range to the sheet's step.
TEST(SheetScaleSet, SheetsShowTheTypedValues) {
  const SetFileReading reading = readSetFile("Swamp.csv", kSwampOnTheSheet);
  ASSERT_TRUE(reading.set) << problemText("Swamp.csv", reading.problems.at(0));
  ASSERT_EQ(reading.set->creatureCount(), 3);
  // In the order of the file's rows, since entry 1 is compared with the first. The range joins the
  // typed reach and the to-hit number, as in "C,1 0+". The wisp and the hound have an empty attack
  // cell, and their labels, "Teeth" and "Claws", are the ones the program supplies.
  const Typed typed[] = {
      {40, 50, 12, 4, 30, 36, 5, 6, 900, 1000, "C,1 0+", "Claws"},
      {3, 3, 16, 8, 4, 4, 0, 12, 0.5f, 0.5f, "C-1+", "Teeth"},
      {12, 14, 11, 3, 10, 12, 1, 10, 30, 45, "C 2+", "Claws"},
  };
  // Loading takes a random generator, so one load proves little about a range. Fixed seeds from 0
  // to 199 make the loads repeatable, and the label names the seed of a failure.
  for (std::uint16_t seed = 0; seed < 200; ++seed) {
    CreatureTable table;
    RandomGenerator random;
    random.seedFromNumber(seed);
    loadUserSet(*reading.set, table, random);
    for (int entry = 1; entry <= 3; ++entry) {
      const Typed& t = typed[entry - 1];
      // The creature as loaded, followed by one state for each end of the roll when its sheet can
      // be rolled again. Without that, the loaded state is the only one checked.
      std::vector<CreatureRecord> states = {table.at(static_cast<float>(entry))};
      // SPACE rolls again what the sheet offers to roll; the top of the roll
      // is approached (its last few fractions round up to it, as a built-in
      // creature's do).
      for (const float r : {0.0f, 0.9999f}) {
        if (!buildSheet(states.front(), "A").rerollable) continue;
        // Each roll works on a copy of the loaded creature, so the second does not start from the
        // result of the first.
        states.push_back(states.front());
        rollCreatureWith(states.back(), r);
      }
      for (const CreatureRecord& state : states) {
        const Sheet sheet = buildSheet(state, "A");
        const std::string label = state.name + " seed " + std::to_string(seed);
        // The sheet's attributes are reached by index: 0 is strength, 1 dexterity, 2 endurance and
        // 3 intelligence. Strength and endurance were typed as ranges and must lie inside them;
        // the other two must be exactly what was typed.
        EXPECT_GE(sheet.attributes[0].value.value, t.strengthLow) << label;
        EXPECT_LE(sheet.attributes[0].value.value, t.strengthHigh) << label;
        EXPECT_EQ(sheet.attributes[1].value.value, t.dexterity) << label;
        EXPECT_GE(sheet.attributes[2].value.value, t.enduranceLow) << label;
        EXPECT_LE(sheet.attributes[2].value.value, t.enduranceHigh) << label;
        EXPECT_EQ(sheet.attributes[3].value.value, t.intelligence) << label;
        EXPECT_EQ(sheet.armourPoints, t.armour) << label;
        EXPECT_EQ(sheet.move.shown, t.move) << label;
        // The sheet floors its kilograms to steps of 5 from 20 kg, of 10 from 150 kg.
        const float step = t.kgHigh > 150 ? 10 : t.kgHigh > 20 ? 5 : 0;
        EXPECT_GE(sheet.weightKg, t.kgLow - step) << label;
        EXPECT_LE(sheet.weightKg, t.kgHigh) << label;
        EXPECT_EQ(sheet.range, t.range) << label;
        EXPECT_EQ(sheet.attackLabel, t.label) << label;
      }
    }
  }
  // Both ends of a range are shown: the roll's lowest and highest fractions.
  CreatureTable table;
  RandomGenerator random;
  loadUserSet(*reading.set, table, random);
  // Staying inside a range would also be true of a roll stuck in its middle, so the ends
  // themselves are checked here: the troll's strength must come out as 40 at the lowest fraction
  // and 50 at the highest.
  CreatureRecord lowest = table.at(1);
  CreatureRecord highest = table.at(1);
  rollCreatureWith(lowest, 0.0f);
  rollCreatureWith(highest, 0.9999f);
  EXPECT_EQ(buildSheet(lowest, "A").attributes[0].value.value, 40);
  EXPECT_EQ(buildSheet(highest, "A").attributes[0].value.value, 50);
  EXPECT_EQ(buildSheet(highest, "A").attributes[2].value.value, 36);
  // Melee from the dexterity as the catalogue's dexterity 18 gives it, and
  // the skills the writer typed, or the defaults, ending in it.
  EXPECT_EQ(table.at(1).skills, "Stealth-3, Swimming-2, Melee-6");
  EXPECT_EQ(table.at(2).skills, "Acrobatics-4, Stealth-4, Tracking-4, Melee-6");
  // The hound's dexterity of 11 gives level 5. The troll's 12 and the wisp's 16 both give 6, the
  // highest level there is.
  EXPECT_EQ(table.at(3).meleeLevel, 5);
}

// Adds the line ends, so neither argument brings its own. The row may hold several creatures with
// line feeds between them, as the test of the ranges does with its two.
SetFileReading readSheetRow(const std::string& header, const std::string& row) {
  return readSetFile("Swamp.csv", header + "\n" + row + "\n");
}

// Seventeen columns, and the rows below must fill them in this order. The melee cell may stay
// empty, as it does in most of the rows, and the attack and skills columns are left out altogether
// without a problem.
const std::string kSheetHeader =
    "name,scale,kind,strength_low,strength_high,dexterity,melee,intelligence,endurance_low,endurance_high,armour,"
    "move,weight_low,weight_high,reach,legs,damage_type";

// Each problem in its place, with the range on the sheet's scale.
TEST(SheetScaleSet, ValuesBeyondTheSheetAreNamedWithTheirRange) {
  // The messages are compared whole, so a change in the wording of a range shows up here. The last
  // case passes the cell's own limit, 300 being below 304, and is refused for the damage that such
  // a strength gives with this damage type.
  const struct {
    std::string row;
    std::string column;
    std::string message;
  } cases[] = {
      {"Troll,sheet,animals,40,305,12,,4,30,36,5,6,900,1000,C,2,cru", "strength_high",
       "\"305\" is out of range; strength_high is 0-304 (a modifier of two digits on the sheet)"},
      {"Troll,sheet,animals,40,50,69,,4,30,36,5,6,900,1000,C,2,cru", "dexterity",
       "\"69\" is out of range; dexterity is 0-68 (the sheet's 68 wound marks)"},
      {"Troll,sheet,animals,40,50,12,7,4,30,36,5,6,900,1000,C,2,cru", "melee",
       "\"7\" is out of range; melee is 0-6 (Melee-0 to Melee-6)"},
      {"Troll,sheet,animals,40,50,12,2.5,4,30,36,5,6,900,1000,C,2,cru", "melee",
       "\"2.5\" is no whole number; melee is 0-6 (Melee-0 to Melee-6)"},
      {"Troll,sheet,animals,40,50,12,,100,30,36,5,6,900,1000,C,2,cru", "intelligence",
       "\"100\" is out of range; intelligence is 0-99 (two digits on the sheet)"},
      {"Troll,sheet,animals,40,50,12,,4,30,-1,5,6,900,1000,C,2,cru", "endurance_high",
       "\"-1\" is out of range; endurance_high is 0-304 (a modifier of two digits on the sheet)"},
      {"Troll,sheet,animals,40,50,12,,4,30,36,69,6,900,1000,C,2,cru", "armour",
       "\"69\" is out of range; armour is 0-68 (the sheet's 68 wound marks)"},
      {"Troll,sheet,animals,40,50,12,,4,30,36,5,120,900,1000,C,2,cru", "move",
       "\"120\" is out of range; move is 0-119 (two digits for the speed of a major wound)"},
      {"Troll,sheet,animals,40,50,12,,4,30,36,5,6,900,147781,C,2,cru", "weight_high",
       "\"147781\" is out of range; weight_high is 0-147780 kg (327674 pounds, the roll's 16-bit step)"},
      {"Troll,sheet,animals,51,50,12,,4,30,36,5,6,900,1000,C,2,cru", "strength_low",
       "51 is above strength_high (50); the low end is at most the high end"},
      {"Troll,sheet,animals,40,50,12,,4,30,36,5,6,900,1000,C,2,bite", "damage_type",
       "\"bite\" is no damage type; the types are cut, cru and imp"},
      {"Troll,sheet,animals,40,50,12,,4,30,36,5,6,900,1000,\"C,1,2,3,4\",2,cru", "reach",
       "with its to-hit number, \"C,1,2,3,4 0+\", has 12 characters; the sheet's range cell holds 10"},
      {"Troll,catalogue,animals,40,50,12,,4,30,36,5,6,900,1000,C,2,cru", "scale",
       "catalogue differs from the first row's sheet; a set has one scale, catalogue or sheet"},
      {"Troll,sheet,animals,40,300,12,,4,30,36,5,6,900,1000,C,2,imp", "strength_high",
       "the damage of the highest roll reaches 339; the attack table shows at most 99, so with the rest of this "
       "row strength_high is at most 88.99"},
  };
  for (const auto& c : cases) {
    const std::string first = "Ogre,sheet,animals,40,50,12,,4,30,36,5,6,900,1000,C,2,cru";
    const SetFileReading reading = readSheetRow(kSheetHeader, first + "\n" + c.row);
    ASSERT_EQ(reading.problems.size(), 1u) << c.row;
    EXPECT_EQ(reading.problems[0].line, 3) << c.row;
    EXPECT_EQ(reading.problems[0].column, c.column) << c.row;
    EXPECT_EQ(reading.problems[0].message, c.message) << c.row;
  }
}

TEST(SheetScaleSet, TheHeaderNeedsTheSheetColumnsAndPassesOverTheCatalogues) {
  // The catalogue's own columns may stay; they are not read.
  const SetFileReading kept = readSheetRow(kSheetHeader + ",dodge,health,damage_dice",
                                           "Ogre,sheet,animals,40,50,12,,4,30,36,5,6,900,1000,C,2,cru,x,y,z");
  ASSERT_TRUE(kept.set) << problemText("Swamp.csv", kept.problems.at(0));
  EXPECT_TRUE(kept.set->sheetScale);

  // Has the catalogue's hit points where the sheet's scale wants endurance. They do not stand in
  // for it: both endurance columns are reported as missing, and the hit point columns cause no
  // problem of their own.
  const SetFileReading lacking = readSheetRow(
      "name,scale,strength_low,strength_high,dexterity,intelligence,armour,move,weight_low,weight_high,reach,legs,"
      "damage_type,hit_points_low,hit_points_high",
      "Ogre,sheet,40,50,12,4,5,6,900,1000,C,2,cru,30,36");
  ASSERT_EQ(lacking.problems.size(), 2u);
  EXPECT_EQ(lacking.problems[0].column, "endurance_low");
  EXPECT_TRUE(lacking.problems[0].message.starts_with(
      "the header lacks this column; the columns are on the sheet's scale name, strength_low,"))
      << lacking.problems[0].message;
  EXPECT_EQ(lacking.problems[1].column, "endurance_high");

  // A scale that is neither, and a catalogue-scale file that names its scale.
  const SetFileReading unknown =
      readSheetRow(kSheetHeader, "Ogre,page,animals,40,50,12,,4,30,36,5,6,900,1000,C,2,cru");
  ASSERT_EQ(unknown.problems.size(), 1u);
  EXPECT_EQ(unknown.problems[0].line, 2);
  EXPECT_EQ(unknown.problems[0].column, "scale");
  EXPECT_EQ(unknown.problems[0].message, "\"page\" is no scale; the scales are catalogue and sheet");
  // Puts the scale in front of an ordinary wolf file, in the header and in the row. A capital
  // letter in its value does no harm, and the items must equal those of the same wolf without the
  // column.
  const SetFileReading catalogue = readSetFile("wolves.csv", "scale," + header() + "Catalogue," + row({}));
  ASSERT_TRUE(catalogue.set) << problemText("wolves.csv", catalogue.problems.at(0));
  EXPECT_FALSE(catalogue.set->sheetScale);
  EXPECT_EQ(catalogue.set->items, readRow({}).set->items);
}

}  // namespace
}  // namespace bestiary
