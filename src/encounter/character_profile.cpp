/*
 * Converts a typed character profile into a complete creature in entry 0. Each of the first six
 * characters becomes a value from 0 to 15 and then an attribute, from which move, weight and
 * damage follow. Unreadable or missing characters count as 0 and so give the lowest attribute, 3;
 * no input is rejected.
 */
#include "encounter/character_profile.h"

#include <array>

#include "rules/creature_damage.h"

namespace bestiary {

float profileCharacterValue(const std::string& character) {
  if (character.size() != 1) return 0;
  const char c = character[0];
  if (c >= '0' && c <= '9') return static_cast<float>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<float>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<float>(c - 'a' + 10);
  return 0;
}

float attributeOfCharacteristic(float characteristic) {
  static constexpr std::array<float, 16> kAttributes = {3,  3,  3,  5,  8,  9,  10, 10,
                                                        11, 12, 13, 14, 15, 16, 17, 18};
  for (std::size_t value = 0; value < kAttributes.size(); ++value) {
    // Only whole values from 0 to 15 match; anything else drops to the 3 below.
    if (characteristic == static_cast<float>(value)) return kAttributes[value];
  }
  return 3;
}

void convertCharacterProfile(std::string typed, CreatureRecord& entry0, RandomGenerator& random) {
  const std::string profile = typed.substr(0, 6);

  std::array<float, 6> attributes{};
  for (std::size_t k = 0; k < attributes.size(); ++k) {
    const std::string character = k < profile.size() ? profile.substr(k, 1) : std::string();
    attributes[k] = attributeOfCharacteristic(profileCharacterValue(character));
  }
  // Education and social standing are read but have no place on the sheet.
  entry0.strength = attributes[0];
  entry0.strengthMax = attributes[0];
  entry0.dexterity = attributes[1];
  entry0.hitPoints = attributes[2];
  entry0.hitPointsMax = attributes[2];
  entry0.health = attributes[2];
  entry0.intelligence = attributes[3];

  entry0.legs = 2;
  entry0.move = (entry0.hitPoints + entry0.dexterity) * 0.25f;
  entry0.armour = 0;
  entry0.damageDice = 0;
  entry0.damageAdds = 0;
  entry0.damageType = "cru";
  entry0.reach = "C,1";
  entry0.weight = (entry0.strength + entry0.hitPoints - entry0.dexterity) * 8.0f + 100.0f;
  // Three lowest attributes give (3 + 3 - 3) * 8 + 100 = 124, which is replaced by a weight
  // starting at 130.
  if (entry0.weight < 130) entry0.weight = random.nextRandom() * 10.0f + 130.0f;

  // Runs once strength and damage type are set, and replaces the zero dice and adds.
  creatureDamage(entry0);
  entry0.name = "TRAVELLER UPP : " + profile;
}

}  // namespace bestiary
