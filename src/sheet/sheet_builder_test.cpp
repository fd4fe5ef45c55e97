#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "sheet/export_document.h"
#include "text/test_case_name.h"

namespace bestiary {
namespace {

CreatureRecord troll() {
  return {.name = "Troll",
          .strength = 14,
          .dexterity = 10,
          .intelligence = 7,
          .hitPoints = 11,
          .move = 6,
          .armour = 3,
          .damageDice = 2,
          .damageAdds = 1,
          .damageType = "cru",
          .reach = "C,1",
          .weight = 100,  // size 0
          .legs = 2,
          .attackName = "1",
          .skills = "Brawling-12",
          .description = "Lives under bridges.",
          .meleeLevel = 3};
}

struct LabelCase {
  std::string attackName;
  std::string damageType;
  std::string label;
};

class AttackLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(AttackLabel, ComesFromTheCreatureAlone) {
  CreatureRecord creature = troll();
  creature.attackName = GetParam().attackName;
  creature.damageType = GetParam().damageType;
  EXPECT_EQ(buildSheet(creature, "M").attackLabel, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttackLabel,
    ::testing::Values(LabelCase{"1", "cut", "Claws"},  // a known type names its own
                      LabelCase{"1", "cru", "Crush"},
                      LabelCase{"1", "imp", "Teeth"},
                      LabelCase{"1", "bash", ""},  // no accepted creature has another type
                      LabelCase{"Bite", "bash", "Bite"},  // an own name wins over all
                      LabelCase{"Bite", "cut", "Bite"},
                      LabelCase{"2", "imp", "2"}),
    [](const auto& info) { return testing::caseName(info.index, info.param.attackName + " " + info.param.damageType); });

std::string documentOf(const Sheet& sheet) {
  std::string bytes;
  appendExportDocument(bytes, sheet);
  return bytes;
}

struct NumbersCase {
  float legs;        // 2 humanoid, 4 quadruped, 0 legless
  float damageDice;  // the attack table's dice
  std::size_t numbers;
};

class EveryNumber : public ::testing::TestWithParam<NumbersCase> {};

// Each number, set to a value that overflows its field, must come out once in
// the export file where its field stood, and the field the sheet names for it
// (which every other format prints it in) must be the one the file printed:
// the file formats each number from its value, in the field of its kind.
TEST_P(EveryNumber, PrintsFromItsValueInTheFieldNamedForIt) {
  CreatureRecord creature = troll();
  creature.legs = GetParam().legs;
  creature.damageDice = GetParam().damageDice;
  const Sheet sheet = buildSheet(creature, "M");
  const std::string original = documentOf(sheet);
  std::size_t count = 0;
  testing::forEachNumber(sheet, [&](const std::string&, const SheetNumber&, const NumericField&) { ++count; });
  ASSERT_EQ(count, GetParam().numbers);

  for (std::size_t target = 0; target < count; ++target) {
    Sheet marked = sheet;
    std::string name;
    std::string before;
    std::string after;
    bool printedElsewhere = false;
    std::size_t index = 0;
    testing::forEachNumber(marked, [&](const std::string& what, SheetNumber& number, const NumericField& field) {
      if (index++ != target) return;
      name = what;
      // The move is the trailer's speed too, and a wound row's marks are its boxes.
      printedElsewhere = &number == &marked.move;
      for (const SheetWoundRow& wound : marked.wounds) printedElsewhere |= &number == &wound.marks;
      before = testing::fieldText(field, number.value);
      number.value = 987654;
      after = testing::fieldText(field, number.value);
    });
    if (printedElsewhere) continue;
    std::string printed = documentOf(marked);
    const std::size_t at = printed.find(after);
    ASSERT_NE(at, std::string::npos) << name << " is not printed from its value";
    EXPECT_EQ(printed.find(after, at + after.size()), std::string::npos) << name << " is printed twice";
    EXPECT_EQ(printed.replace(at, after.size(), before), original) << name << " is not in its named field";
  }
}

INSTANTIATE_TEST_SUITE_P(
    BodyPlansAndDice, EveryNumber,
    // Attributes 8, armour, move, weight, 20 in locations, 4 wound rows, 6
    // in the grid, the rolls, the melee level.
    ::testing::Values(NumbersCase{2, 2, 8 + 1 + 2 + 20 + 4 + 6 + 11 + 1},
                      NumbersCase{4, 1, 8 + 1 + 2 + 20 + 4 + 6 + 6 + 1},
                      NumbersCase{0, 3, 8 + 1 + 2 + 20 + 4 + 6 + 16 + 1}),
    [](const auto& info) { return testing::caseName(info.index, testing::caseText(info.param.legs) + " legs"); });

TEST(SheetBuilder, ShownValuesAreNeverNegativeZero) {
  CreatureRecord creature = troll();
  creature.move = -0.4f;  // the move and both speeds of the grid round to zero from below
  Sheet sheet = buildSheet(creature, "M");
  EXPECT_EQ(testing::fieldText(SheetField::move, sheet.move), " -0");
  std::size_t zeros = 0;
  testing::forEachNumber(sheet, [&](const std::string& what, SheetNumber& number, const NumericField&) {
    if (number.shown != 0) return;
    ++zeros;
    EXPECT_FALSE(std::signbit(number.shown)) << what;
  });
  EXPECT_GE(zeros, 3u);
}

TEST(SheetBuilder, PenaltiesKeepTheirSignedTextAndWholeShownValue) {
  const Sheet sheet = buildSheet(troll(), "M");
  const SheetHitLocation& face = sheet.hitLocations[1];
  ASSERT_EQ(face.location, "Face");
  EXPECT_EQ(face.rolls, "5");
  EXPECT_EQ(face.penalty.value, -5.0f / 1.5f);
  EXPECT_EQ(testing::fieldText(SheetField::penalty, face.penalty), "- 3");
  EXPECT_EQ(face.penalty.shown, -3);
  const SheetHitLocation& torso = sheet.hitLocations[4];
  ASSERT_EQ(torso.location, "Torso 11 = Groin");
  EXPECT_EQ(testing::fieldText(SheetField::penalty, torso.penalty), "+ 0");
  EXPECT_EQ(torso.penalty.shown, 0);
  EXPECT_FALSE(std::signbit(torso.penalty.shown));
}

struct WeightCase {
  float pounds;
  float kilograms;  // before the unit is chosen
  std::string_view unit;
  std::string text;
  float shown;
};

class SheetWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(SheetWeight, ShowsTwoDecimalsInItsUnit) {
  CreatureRecord creature = troll();
  creature.weight = GetParam().pounds;
  const Sheet sheet = buildSheet(creature, "M");
  EXPECT_FLOAT_EQ(sheet.weightKg, GetParam().kilograms);
  EXPECT_EQ(sheet.weightUnit, GetParam().unit);
  EXPECT_EQ(testing::fieldText(weightField(sheet.weightUnit), sheet.weight.value), GetParam().text);
  EXPECT_EQ(sheet.weight.shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Units, SheetWeight,
    ::testing::Values(WeightCase{11, 4.961f, "kg", "    4.96", 4.96f},  // 4.961 shows as 4.96
                      WeightCase{10.5f, 4.7355f, "kg", "    4.74", 4.74f},
                      WeightCase{3, 1.353f, "g", " 1,353.00", 1353},
                      WeightCase{2300, 1000, "t", "     1.00", 1}),
    [](const auto& info) { return testing::caseName(info.index, testing::caseText(info.param.kilograms) + " kg"); });

}  // namespace
}  // namespace bestiary
