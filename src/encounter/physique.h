#pragma once

#include <string>
#include <string_view>

#include "catalogue/habitat_table.h"
#include "encounter/animal_rolls.h"
#include "rules/creature_record.h"
#include "sources/random.h"

namespace bestiary {

// One row of the size table. The modifiers are 0 where the row leaves them.
struct SizeClass {
  std::string_view word;  // "Large ", or a single blank for the middle sizes
  float weightMax;
  float strengthMax;  // before the square-root conversion
  float hitPointsMax;
  float intelligenceModifier;
  float speedModifier;
  float armourModifier;
};
SizeClass sizeClassFor(float sizeValue);

struct BuildClass {
  std::string_view text;  // ", robust", or empty for a normal build
  float health;
  double hitPointsFactor;
};
BuildClass buildFor(float buildRoll);

struct NaturalWeapon {
  std::string_view text;  // uncut: "smashing Tail"
  std::string_view damageType;
  std::string_view reach;
};
NaturalWeapon weaponFor(float weaponRoll);

// Skin or armour of an armour value. The random skin pick (armour 12-14 on a
// walker or flyer outside the cold habitats) draws one fraction; nothing else
// draws.
struct Covering {
  std::string text;
  float armour;
  float speedPenalty;
};
Covering coveringFor(float armourValue, std::string_view movementLetter, float habitatNumber,
                     RandomGenerator& random);

// Dexterity of a speed roll: 8 below 4, up to 15 above 17.
float dexterityFor(float speedRoll);

// Size, build, intelligence, weapon, skin and speed of the animal whose
// behaviour is set; fills entry 0 with the finished creature and its damage.
void generatePhysique(AnimalRolls& animal, const HabitatRow& habitat,
                      CreatureRecord& entry0, RandomGenerator& random);

}  // namespace bestiary
