#include "sets/set_file.h"

#include <gtest/gtest.h>

#include <map>

#include "sets/set_columns.h"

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

std::string header() {
  std::string text;
  for (const SetColumn& column : kSetColumns) text += (text.empty() ? "" : ",") + std::string(column.name);
  return text + "\n";
}

std::string row(const std::map<std::string, std::string>& changes) {
  std::string text;
  for (const SetColumn& column : kSetColumns) {
    const std::string name(column.name);
    const auto changed = changes.find(name);
    std::string value = changed != changes.end() ? changed->second : kWolf.at(name);
    if (value.find_first_of(",\"\n") != std::string::npos) value = "\"" + value + "\"";
    text += (text.empty() ? "" : ",") + value;
  }
  return text + "\n";
}

SetFileReading readRow(const std::map<std::string, std::string>& changes) {
  return readSetFile("wolves.csv", header() + row(changes));
}

// Every limit, and one step past it: the problem names the column and the valid range.
TEST(SetFile, EachLimitHoldsAndOneStepPastItIsNamed) {
  const std::string name71(71, 'n');
  const struct {
    std::map<std::string, std::string> changes;
    std::string column;  // empty: the row is good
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
      {{{"name", "Wolf €"}}, "name", "holds \"€\", which code page 437 has not"},
      {{{"name", "Wolf ☺"}}, "name", "holds a control character (code 1)"},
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
          std::string many;
          for (int i = 0; i < 7800; ++i) many += "x ";
          return many;
        }()}},
       "description", "needs more lines than the description box has (200)"},
      {{{"description", "two\nlines"}}, "", ""},
  };
  for (const auto& c : cases) {
    const SetFileReading reading = readRow(c.changes);
    const std::string label = c.changes.begin()->first + "=" + c.changes.begin()->second.substr(0, 20);
    if (c.column.empty()) {
      EXPECT_TRUE(reading.set) << label << ": "
                               << (reading.problems.empty() ? "" : problemText("wolves.csv", reading.problems[0]));
      continue;
    }
    ASSERT_FALSE(reading.set) << label;
    ASSERT_EQ(reading.problems.size(), 1u) << label;
    EXPECT_EQ(reading.problems[0].line, 2) << label;
    EXPECT_EQ(reading.problems[0].column, c.column) << label;
    EXPECT_NE(reading.problems[0].message.find(c.says), std::string::npos)
        << label << ": " << reading.problems[0].message;
  }
}

TEST(SetFile, TakesTheTitleFromTheFileNameAndTheKindFromItsColumn) {
  const SetFileReading animals = readSetFile("/some/where/Ice_Age.csv", header() + row({}));
  ASSERT_TRUE(animals.set);
  EXPECT_EQ(animals.set->title, "Ice Age");
  EXPECT_EQ(animals.set->modeLetter, "A");
  EXPECT_EQ(animals.set->creatureCount(), 1);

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

  const SetFileReading title = readSetFile(std::string(61, 't') + ".csv", header() + row({}));
  ASSERT_EQ(title.problems.size(), 1u);
  EXPECT_EQ(title.problems[0].column, "file name");
  EXPECT_TRUE(readSetFile(std::string(60, 't') + ".csv", header() + row({})).set);
}

TEST(SetFile, TheHeaderNamesEveryColumnOnceInAnyOrder) {
  std::string reversedHeader;
  std::string reversedRow;
  for (auto column = kSetColumns.rbegin(); column != kSetColumns.rend(); ++column) {
    reversedHeader += (reversedHeader.empty() ? "" : ",") + std::string(column->name);
    reversedRow += (reversedRow.empty() ? "" : ",") + kWolf.at(std::string(column->name));
  }
  const SetFileReading reversed = readSetFile("w.csv", " " + reversedHeader + "\n" + reversedRow + "\n");
  ASSERT_TRUE(reversed.set);
  const SetFileReading forward = readSetFile("w.csv", header() + row({}));
  EXPECT_EQ(reversed.set->items, forward.set->items);

  const std::string noLegs = "name,strength_low,strength_high,dexterity,intelligence,health,hit_points_low,"
                             "hit_points_high,move,dodge,passive_defence,armour,damage_dice,damage_adds,"
                             "damage_type,reach,size,weight_low,weight_high,attack,mass_factor,skills,abilities,"
                             "description,colour,name\n";
  const SetFileReading wrong = readSetFile("w.csv", noLegs);
  ASSERT_EQ(wrong.problems.size(), 3u);
  EXPECT_EQ(wrong.problems[0].column, "colour");
  EXPECT_NE(wrong.problems[0].message.find("is no column"), std::string::npos);
  EXPECT_EQ(wrong.problems[1].column, "name");
  EXPECT_NE(wrong.problems[1].message.find("is named twice"), std::string::npos);
  EXPECT_EQ(wrong.problems[2].column, "legs");
  EXPECT_NE(wrong.problems[2].message.find("the header lacks this column"), std::string::npos);

  // Many columns missing: the list of columns is given once, not for each.
  const SetFileReading sparse = readSetFile("s.csv", "name,strength_low\nX,1\n");
  ASSERT_EQ(sparse.problems.size(), 20u);
  EXPECT_NE(sparse.problems[0].message.find("the columns are name, strength_low"), std::string::npos);
  for (std::size_t i = 1; i < sparse.problems.size(); ++i) {
    EXPECT_EQ(sparse.problems[i].message, "the header lacks this column; every column above is needed");
  }
}

TEST(SetFile, RowsMatchTheHeaderAndBlankRowsAreSkipped) {
  const std::string good = row({});
  const std::string shortRow = good.substr(0, good.rfind(',')) + "\n";
  const SetFileReading reading =
      readSetFile("w.csv", header() + ",,,,\n" + good + "\n" + shortRow + good.substr(0, good.size() - 1) + ",x\n");
  ASSERT_EQ(reading.problems.size(), 2u);
  EXPECT_EQ(problemText("w.csv", reading.problems[0]), "w.csv:5:description: the row has 24 fields; the header names 25");
  EXPECT_EQ(problemText("w.csv", reading.problems[1]), "w.csv:6:field 26: the row has 26 fields; the header names 25");

  // A line break inside a quoted field moves the lines after it.
  const SetFileReading broken = readSetFile("w.csv", header() + row({{"description", "a\nb"}}) + row({{"move", "x"}}));
  ASSERT_EQ(broken.problems.size(), 1u);
  EXPECT_EQ(broken.problems[0].line, 4);
}

TEST(SetFile, ASetHoldsOneToEightyCreatures) {
  EXPECT_EQ(problemText("w.csv", readSetFile("w.csv", header()).problems.at(0)),
            "w.csv:1:name: the set has no creature; a set has 1-80");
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
  for (int i = 0; i < 30; ++i) bad += row({{"dexterity", "200"}});
  EXPECT_EQ(readSetFile("w.csv", bad).problems.size(), kMostProblems);

  const SetFileReading open = readSetFile("w.csv", header() + row({}) + "Wolf,\"8,10\n");
  ASSERT_EQ(open.problems.size(), 1u);
  EXPECT_EQ(problemText("w.csv", open.problems[0]),
            "w.csv:3:strength_low: a quoted field is never closed; close it with a double quote");
}

}  // namespace
}  // namespace bestiary
