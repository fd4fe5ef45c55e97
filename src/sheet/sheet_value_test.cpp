#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "encounter/animal_sequence.h"
#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_numbers.h"
#include "sources/catalogue_reader.h"
#include "sources/random.h"

// The sheet as a whole: its profile code, and every number's printed field
// against the value the other formats show.

namespace bestiary {
namespace {

// A printed field as bare digits with its sign: "- 3" -> "-3", " 27" -> "27",
// "1,234.50" -> "1234.50", "+ 0" and " -0" -> "0".
std::string bareDigits(const std::string& field) {
  std::string digits;
  for (const char c : field) {
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) digits += c;
  }
  if (digits.find_first_not_of("-0.") == std::string::npos && digits.starts_with('-')) digits.erase(0, 1);
  return digits;
}

// The shown value written with as many decimals as the field prints.
std::string shownDigits(float shown, const std::string& field) {
  const auto point = field.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(field.size() - point - 1);
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(shown),
                                 std::chars_format::fixed, decimals).ptr;
  return std::string(buffer, end);
}

void expectShownIsPrinted(const Sheet& sheet) {
  testing::forEachNumber(sheet, [&](const std::string& what, const SheetNumber& number, const NumericField& field) {
    const std::string printed = testing::fieldText(field, number.value);
    EXPECT_EQ(shownDigits(number.shown, printed), bareDigits(printed))
        << sheet.name << ": " << what << " printed \"" << printed << "\" shown " << number.shown;
    EXPECT_FALSE(number.shown == 0 && std::signbit(number.shown)) << sheet.name << ": " << what;
  });
}

TEST(SheetValue, ProfileCodeJoinsTheFlooredValues) {
  CreatureRecord creature;
  creature.name = "Wolf";
  creature.strength = 9.7f;
  creature.dexterity = 9;
  creature.hitPoints = 12.3f;
  creature.intelligence = 2;
  creature.skills = "Melee-0";
  const Sheet sheet = buildSheet(creature, "A");
  EXPECT_EQ(sheet.profileCode, "99C200");
  EXPECT_EQ(sheet.title, "Wolf - 99C200");
  EXPECT_EQ(sheet.attributes[0].value.value, 9);
  EXPECT_EQ(sheet.attributes[2].value.value, 12);
  EXPECT_TRUE(sheet.hasTextRows);
}

// What the screen and the export file print of every number of a sheet
// agrees with the value it shows to the other formats, for every creature of
// the catalogue and a run of generated animals.
TEST(SheetValue, EveryCatalogueSheetShowsWhatItPrints) {
  for (int set = 1; set <= 6; ++set) {
    RandomGenerator random;
    random.seedFromNumber(static_cast<std::uint16_t>(set * 101));
    CatalogueReader reader(builtinCatalogue());
    reader.seekCatalogue(creatureSetOffset(set));
    CreatureTable table;
    loadCreatureSet(reader, table, random);
    ASSERT_GT(table.creatureCount, 0) << "set " << set;
    for (int entry = 1; entry <= static_cast<int>(table.creatureCount); ++entry) {
      expectShownIsPrinted(buildSheet(table.at(entry), set == 1 ? "M" : "A"));
    }
  }
}

TEST(SheetValue, EveryGeneratedAnimalShowsWhatItPrints) {
  RandomGenerator random;
  random.seedFromNumber(3);
  for (float habitat = 1; habitat <= 15; ++habitat) {
    AnimalSequence animals(builtinHabitatTable(), habitat);
    CreatureRecord animal;
    for (int i = 0; i < 40; ++i) {
      animals.next(animal, random);
      expectShownIsPrinted(buildSheet(animal, "A"));
    }
  }
}

// The fields' digits come from whole-number short cuts; every number of every
// catalogue creature and of 100,000 generated animals prints as the exact
// decimal expansion of its value rounds.
TEST(SheetValue, EveryNumberPrintsAsItsExactExpansionRounds) {
  std::size_t checked = 0;
  const auto expectExact = [&checked](const Sheet& sheet) {
    testing::forEachNumber(sheet, [&](const std::string& what, const SheetNumber& number, const NumericField& field) {
      std::string fast;
      std::string exact;
      appendFieldText(fast, field, number.value);
      appendFieldTextExactly(exact, field, number.value);
      if (fast != exact) ADD_FAILURE() << sheet.title << ", " << what << ": " << fast << " against " << exact;
      ++checked;
    });
  };
  for (int set = 1; set <= 6; ++set) {
    RandomGenerator random;
    random.seedFromNumber(static_cast<std::uint16_t>(set * 13));
    CatalogueReader reader(builtinCatalogue());
    reader.seekCatalogue(creatureSetOffset(set));
    CreatureTable table;
    loadCreatureSet(reader, table, random);
    for (int entry = 1; entry <= static_cast<int>(table.creatureCount); ++entry) {
      expectExact(buildSheet(table.at(entry), set == 1 ? "M" : "A"));
    }
  }
  RandomGenerator random;
  random.seedFromNumber(11);
  constexpr int kAnimals = 100'000;
  for (int animal = 0; animal < kAnimals;) {
    for (float habitat = 1; habitat <= 15 && animal < kAnimals; ++habitat) {
      AnimalSequence animals(builtinHabitatTable(), habitat);
      CreatureRecord record;
      for (int i = 0; i < 100 && animal < kAnimals; ++i, ++animal) {
        animals.next(record, random);
        expectExact(buildSheet(record, "A"));
      }
    }
  }
  EXPECT_GT(checked, 100'000u * 40);
}

}  // namespace
}  // namespace bestiary
