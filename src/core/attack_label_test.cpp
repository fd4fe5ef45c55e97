// Every creature the program accepts names its own attack: an attack name of
// its own, or a damage type the attack table has a word for (cut, cru, imp).
// A sheet's attack label therefore never depends on the sheet before it.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "core/chosen_set.h"
#include "encounter/animal_sequence.h"
#include "encounter/character_profile.h"
#include "sets/set_columns.h"
#include "sets/set_file.h"
#include "sets/set_sources.h"
#include "sheet/attack_table.h"

namespace bestiary {
namespace {

bool namesOwnAttack(const CreatureRecord& creature) {
  return creature.attackName != "1" || creature.damageType == "cut" || creature.damageType == "cru" ||
         creature.damageType == "imp";
}

// Each creature as loaded and after a few rerolls.
void expectEveryEntryNamesItsAttack(const ChosenSet& set, const std::string& what) {
  RandomGenerator random;
  random.seedFromNumber(7);
  const auto table = loadedSet(set, random);
  ASSERT_GT(creatureCountOf(*table), 0) << what;
  for (int entry = 1; entry <= creatureCountOf(*table); ++entry) {
    CreatureRecord creature = table->at(static_cast<float>(entry));
    for (int reroll = 0; reroll < 3; ++reroll) {
      EXPECT_TRUE(namesOwnAttack(creature)) << what << " entry " << entry << " " << creature.name << " type \""
                                            << creature.damageType << "\"";
      rollCreature(creature, random);
    }
  }
}

TEST(AttackLabel, EveryBuiltInCreatureNamesItsAttack) {
  for (int set = 1; set <= kCatalogueSets; ++set) expectEveryEntryNamesItsAttack({set, nullptr}, "set " + std::to_string(set));
}

TEST(AttackLabel, EveryGeneratedAnimalNamesItsAttack) {
  for (int habitat = 0; habitat <= 16; ++habitat) {
    RandomGenerator random;
    random.seedFromNumber(static_cast<std::uint16_t>(habitat * 97));
    AnimalSequence animals(builtinHabitatTable(), static_cast<float>(habitat));
    CreatureRecord animal;
    for (int place = 1; place <= 300; ++place) {
      animals.next(animal, random);
      ASSERT_TRUE(namesOwnAttack(animal)) << "habitat " << habitat << " place " << place << " type \""
                                          << animal.damageType << "\"";
    }
  }
}

TEST(AttackLabel, EveryProfileNamesItsAttack) {
  RandomGenerator random;
  random.seedFromNumber(3);
  const std::string digits = "0123456789ABCDEFabcdef";
  for (std::size_t i = 0; i < 2000; ++i) {
    std::string code;
    for (std::size_t k = 0; k < 6; ++k) code += digits[(i * 7 + k * 13 + i / (k + 1)) % digits.size()];
    CreatureRecord creature;
    convertCharacterProfile(code, creature, random);
    ASSERT_TRUE(namesOwnAttack(creature)) << code;
  }
}

std::string setFileWith(const std::string& damageType, const std::string& attack) {
  std::string header;
  std::string row;
  for (const SetColumn& column : kSetColumns) {
    const std::string name(column.name);
    header += (header.empty() ? "" : ",") + name;
    std::string value = column.type == ColumnType::number ? "1" : "x";
    if (name == "name") value = "Wolf";
    if (name == "strength_low") value = "8";
    if (name == "strength_high") value = "10";
    if (name == "hit_points_low" || name == "hit_points_high") value = "12";
    if (name == "damage_type") value = damageType;
    if (name == "reach") value = "C";
    if (name == "weight_low") value = "70";
    if (name == "weight_high") value = "170";
    if (name == "legs") value = "4";
    if (name == "attack") value = attack;
    if (name == "skills" || name == "abilities") value = "";
    row += (row.empty() ? "" : ",") + value;
  }
  return header + "\n" + row + "\n";
}

// A set file passes the loader's checks only where its creatures name their
// attacks; one with no attack name and another damage type is refused.
TEST(AttackLabel, SetFilesReachNoCreatureWithoutItsAttack) {
  const struct {
    std::string damageType;
    std::string attack;
  } cases[] = {{"cut", ""}, {"cru", ""}, {"imp", ""}, {"bite", ""}, {"", ""}, {"CUT", ""}, {"bite", "Teeth"},
               {"cut", "Teeth"}, {" cru", ""}};
  int accepted = 0;
  for (const auto& c : cases) {
    const SetFileReading reading = readSetFile("wolves.csv", setFileWith(c.damageType, c.attack));
    const std::string what = "type \"" + c.damageType + "\" attack \"" + c.attack + "\"";
    if (!reading.set) continue;
    ++accepted;
    expectEveryEntryNamesItsAttack({kFirstUserSet, &*reading.set}, what);
  }
  // The known types load, so the loop above looked at creatures.
  EXPECT_GE(accepted, 3);
}

}  // namespace
}  // namespace bestiary
