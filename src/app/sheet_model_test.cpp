/*
 * Runs the program with scripted keys up to the export key P, then builds the same creature
 * directly from the catalogue or the animal generator. Both sides must start from the dice state
 * of noon, or the rolled values differ. The exported lines are cut into cells at their vertical
 * bars and the numbers read back out of the cells. Lines near the top are found by fixed index;
 * further down each search goes on from the last line found, because the number of lines there
 * depends on the creature.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/sheet_step.h"
#include "app/test_session.h"
#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "console/cp437.h"
#include "console/test_fixed_clock.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "encounter/animal_generator.h"
#include "sheet/sheet_record.h"

// The sheet model of a creature, built apart from the program with the same
// dice, against the export file the program writes for it: every number the
// file shows must be the model's.

namespace bestiary {
namespace {

using testing::exportLines;
using testing::TestSession;

// A row that begins with a bar yields an empty part 0, so its first box is part 1, and a closing
// bar adds an empty part at the end. The bar is several bytes long in UTF-8, hence the step by
// kBar.size().
std::vector<std::string> cells(std::string_view line) {
  static constexpr std::string_view kBar = "│";
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar; (bar = line.find(kBar, start)) != std::string_view::npos; start = bar + kBar.size()) {
    parts.emplace_back(line.substr(start, bar - start));
  }
  parts.emplace_back(line.substr(start));
  return parts;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The last number in a cell, as printed: "- 3", " 27", "1,234.50", "Melee-4".
float numberIn(std::string_view cell) {
  std::size_t end = cell.find_last_of("0123456789");
  // A cell without a digit reads as 0, so a blank cell matches a model value of zero.
  if (end == std::string_view::npos) return 0;
  std::size_t start = end;
  while (start > 0 && std::string_view("0123456789.,").find(cell[start - 1]) != std::string_view::npos) --start;
  std::string digits(cell.substr(start, end + 1 - start));
  // strtod would stop at a thousands comma: "1,234.50" has to become "1234.50" first.
  std::erase(digits, ',');
  std::size_t sign = start;
  while (sign > 0 && cell[sign - 1] == ' ') --sign;
  // A minus counts only at the start of the cell or after a blank. In "- 3" the blank is skipped
  // and the minus stands first, giving -3; in "Melee-4" a letter stands before it, so it is a
  // hyphen and the result is 4.
  const bool negative = sign > 0 && cell[sign - 1] == '-' && (sign == 1 || cell[sign - 2] == ' ');
  return static_cast<float>((negative ? -1 : 1) * std::strtod(digits.c_str(), nullptr));
}

// 43200 seconds are twelve hours after midnight. The state is handed on as a float, which holds
// whole numbers exactly up to 16,777,216.
float noonState() {
  RandomGenerator random;
  random.seedFromTime(timeOfDay(testing::FixedClock(43200)));
  return static_cast<float>(random.state());
}

// Set up as the menu does at noon, the chosen entry's sheet values prepared.
SheetModel catalogueModel(int set, float entry, std::string_view modeLetter) {
  RandomGenerator random;
  random.setState(static_cast<std::uint32_t>(noonState()));
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(creatureSetOffset(set));
  CreatureTable table;
  TextScreen screen;
  // The whole set is loaded although one entry is wanted: the loader is given the dice, and any
  // roll for an earlier entry moves them on for the later ones. The screen is there for the
  // loader's sake and is not looked at.
  loadCreatureSet(reader, table, random, screen);
  SheetValues values;
  prepareSheetValues(table.at(entry), values);
  return recordSheet(table.at(entry), values, modeLetter);
}

// The animal is generated into entry 0 of an otherwise unused table. The habitat table has to be
// read first, from its own section of the catalogue.
SheetModel firstAnimalModel(float habitatNumber) {
  RandomGenerator random;
  random.setState(static_cast<std::uint32_t>(noonState()));
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(reader);
  CreatureTable table;
  EncounterAnimal animal;
  animal.habitatNumber = habitatNumber;
  generateAnimal(animal, habitats, table.at(0), random);
  SheetValues values;
  prepareSheetValues(table.at(0), values);
  return recordSheet(table.at(0), values, "A");
}

std::size_t lineStarting(const std::vector<std::string>& lines, std::string_view start, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].starts_with(start)) return i;
  }
  ADD_FAILURE() << "no line starts with " << start;
  // After the failure is noted, the last index keeps the caller's next access inside the vector.
  // This needs at least one line, which the caller asserts before searching.
  return lines.size() - 1;
}

void expectModelMatchesFile(const SheetModel& model, const std::vector<std::string>& lines) {
  ASSERT_GT(lines.size(), 40u);
  EXPECT_EQ(trimmed(lines[0]), model.title);

  const std::vector<std::string> attributes = cells(lines[2]);
  ASSERT_EQ(model.attributes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Values and modifiers alternate after the empty part 0: the fourth attribute (i = 3) has its
    // value in cell 7 and its modifier in cell 8.
    EXPECT_EQ(numberIn(attributes[1 + 2 * i]), model.attributes[i].value) << model.attributes[i].name;
    EXPECT_EQ(numberIn(attributes[2 + 2 * i]), model.attributes[i].modifier) << model.attributes[i].name;
  }

  const std::vector<std::string> second = cells(lines[4]);
  EXPECT_EQ(second[1].find("No Armor") == std::string::npos, model.hasArmour);
  if (model.hasArmour) {
    EXPECT_EQ(numberIn(second[1]), model.armour);
  }
  EXPECT_EQ(numberIn(second[2]), model.move);
  const std::string weight = second[3];
  // The unit follows the last blank of the cell and the number stands before it: "Weight:   35.00
  // kg" splits into 35 and "kg".
  EXPECT_EQ(weight.substr(weight.rfind(' ') + 1), model.weightUnit);
  EXPECT_EQ(numberIn(weight.substr(0, weight.rfind(' '))), model.weightShown);
  EXPECT_EQ(trimmed(second[4].substr(second[4].find(':') + 1)), model.range);

  ASSERT_EQ(model.hitLocations.size(), 10u);
  for (std::size_t row = 0; row < 5; ++row) {
    const std::vector<std::string> location = cells(lines[7 + row]);
    for (std::size_t half = 0; half < 2; ++half) {
      // Each line shows two locations of four cells each, while the model lists the left five
      // before the right five: the right half of row 2 is entry 7, in cells 5 to 8.
      const SheetHitLocation& expected = model.hitLocations[row + 5 * half];
      EXPECT_EQ(trimmed(location[1 + 4 * half]), expected.rolls);
      EXPECT_EQ(numberIn(location[2 + 4 * half]), expected.penalty) << expected.location;
      EXPECT_EQ(trimmed(location[3 + 4 * half]), expected.location);
      EXPECT_EQ(numberIn(location[4 + 4 * half]), expected.points) << expected.location;
    }
  }

  std::size_t at = 13;
  for (const SheetWoundRow& wound : model.wounds) {
    // Going on from the previous hit makes the rows appear in the model's order, however many
    // lines lie between them.
    at = lineStarting(lines, "│" + wound.label, at);
    EXPECT_EQ(numberIn(cells(lines[at])[1]), wound.marks) << wound.label;
  }
  if (!model.skills.empty()) {
    // The skills stand on the line below the rule that opens their box.
    EXPECT_EQ(trimmed(cells(lines[lineStarting(lines, "┌───────────", at) + 1])[1]), model.skills);
  }

  const SheetWoundEffects& effects = model.woundEffects;
  const std::size_t major = lineStarting(lines, "│>", at);
  // Skips the ">" and takes the two characters after it, so that later digits in the cell are not
  // read instead.
  EXPECT_EQ(numberIn(cells(lines[major])[1].substr(1, 2)), effects.majorAbove);
  const std::vector<std::string> speeds = cells(lines[major + 1]);
  // Cut at the "m", since numberIn would otherwise take the last number of the whole cell.
  EXPECT_EQ(numberIn(speeds[4].substr(0, speeds[4].find('m'))), effects.majorTorsoSpeed);
  EXPECT_EQ(numberIn(speeds[5].substr(0, speeds[5].find('m'))), effects.majorLegsSpeed);
  EXPECT_EQ(numberIn(cells(lines[major + 4])[1].substr(1, 2)), effects.severeAbove);
  const std::string crippled = cells(lines[major + 8])[1];
  EXPECT_EQ(numberIn(crippled.substr(1, 2)), effects.crippledAbove);
  // One cell holds both limits: the lower in characters 1 and 2, the upper in 7 and 8.
  EXPECT_EQ(numberIn(crippled.substr(7, 2)), effects.crippledTo);

  // The search starts ten lines on, past the lines of wound effects read above, which could also
  // begin with blanks.
  const std::size_t heading = lineStarting(lines, "│    ", major + 10);
  const std::vector<std::string> dice = cells(lines[heading]);
  EXPECT_EQ(trimmed(dice[1]), std::to_string(static_cast<int>(model.attackDice)) + "D6");
  const std::vector<std::string> damage = cells(lines[heading + 2]);
  EXPECT_EQ(trimmed(damage[1]), model.attackLabel);
  // Three parts are not rolls: the empty ones at both ends and the label. One die gives 9 parts
  // and 6 rolls.
  ASSERT_EQ(model.attackRolls.size(), dice.size() - 3);
  for (std::size_t i = 0; i < model.attackRolls.size(); ++i) {
    EXPECT_EQ(numberIn(dice[2 + i]), model.attackRolls[i].roll);
    EXPECT_EQ(numberIn(damage[2 + i]), model.attackRolls[i].damage) << "roll " << model.attackRolls[i].roll;
  }

  const std::size_t record = lineStarting(lines, "CT,1", heading);
  if (model.description.empty()) {
    // Heading, rule, damage row and bottom rule take four lines; a description would push the
    // record further down.
    EXPECT_EQ(record, heading + 4);
  }
  EXPECT_EQ(lines[record + 1], model.name);
  EXPECT_EQ(lines[record + 2], model.profileCode);
  EXPECT_EQ(lines[record + 3], model.modeLetter);
  EXPECT_EQ(numberIn(lines[record + 4]), model.meleeLevel);
  EXPECT_EQ(numberIn(lines[record + 5]), model.armourPoints);
  // Compared with a small tolerance, as a printed decimal need not read back as the identical
  // float.
  EXPECT_FLOAT_EQ(numberIn(lines[record + 6]), model.speed);
}

// The set and entry drive the model and the keys drive the program, so both must name the same
// creature. The name becomes part of the test name and may hold only letters, digits and
// underscores.
struct CatalogueCase {
  const char* name;
  int set;
  int entry;
  const char* keys;
  const char* fileName;
  const char* bodyPlan;
};

void PrintTo(const CatalogueCase& c, std::ostream* out) { *out << c.name; }

class SheetModelAgainstExport : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(SheetModelAgainstExport, EveryNumberIsTheFilesNumber) {
  const CatalogueCase& c = GetParam();
  TestSession session;
  session.run(c.keys);
  // The mode letter is not in the catalogue: set 1 is recorded with M, the other sets used here
  // with A.
  const SheetModel model = catalogueModel(c.set, static_cast<float>(c.entry), c.set == 1 ? "M" : "A");
  EXPECT_EQ(model.bodyPlan, c.bodyPlan);
  EXPECT_EQ(model.name + ".DOC", c.fileName);
  expectModelMatchesFile(model, exportLines(session.file(c.fileName)));
}

INSTANTIATE_TEST_SUITE_P(
    Creatures, SheetModelAgainstExport,
    ::testing::Values(CatalogueCase{"Humanoid", 1, 1, "1\r1\rP", "Blue.DOC", "humanoid"},
                      CatalogueCase{"QuadrupedInTonnes", 3, 22, "3\r22\rP", "Elephant.DOC", "quadruped"},
                      CatalogueCase{"WingedInGrams", 3, 5, "3\r5\rP", "Bat.DOC", "humanoid"},
                      CatalogueCase{"LeglessWithDescription", 3, 41, "3\r41\rP", "Shark, great white.DOC",
                                    "legless"},
                      CatalogueCase{"NoArmourWithDescription", 3, 16, "3\r16\rP", "Cheetah.DOC", "quadruped"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetModelAgainstExport, GeneratedAnimal) {
  TestSession session;
  session.run("7\r5\rP");
  // The file is named after the generated animal, so the name is taken from the session; exactly
  // one file must exist for that.
  ASSERT_EQ(session.files().size(), 1u);
  const SheetModel model = firstAnimalModel(5);
  EXPECT_EQ(model.name + ".DOC", session.files()[0]);
  EXPECT_NE(model.skills.find("Grassland, Savanna"), std::string::npos);
  expectModelMatchesFile(model, exportLines(session.file(session.files()[0])));
}

}  // namespace
}  // namespace bestiary
