#pragma once

#include <array>
#include <string>

namespace bestiary {

// One entry of the creature table. Every number is a 32-bit float.
struct CreatureRecord {
  std::string name{};  // as shown: prefix removed, trailing blanks kept
  float strength = 0;
  float strengthMax = 0;
  float strengthMin = 0;
  float dexterity = 0;
  float dexterityRaw = 0;
  float intelligence = 0;
  float health = 0;
  float hitPoints = 0;
  float hitPointsMax = 0;
  float hitPointsMin = 0;
  float move = 0;
  float dodge = 0;
  float passiveDefense = 0;
  float armour = 0;
  float damageDice = 0;
  float damageAdds = 0;
  std::string damageType{};  // "cut", "cru" or "imp"
  std::string reach{};  // reach code with the to-hit number appended
  float size = 0;
  float weight = 0;  // pounds
  float weightMax = 0;
  float weightMin = 0;
  float legs = 0;
  std::string attackName{};  // "1": the default name; "2": the swing table
  float massFactor = 0;
  std::string skills{};
  std::string abilities{};
  std::string description{};
  float meleeLevel = 0;
  bool isRace = false;
  bool isPreconverted = false;
};

// The creature table: entry 0 is the working entry of the Traveller side,
// entries 1 to creatureCount hold the loaded set.
class CreatureTable {
 public:
  static constexpr int kEntries = 200;
  static constexpr float kUnloadedCount = 199;

  // Entry by a float index rounded half to even; fault 9 outside 0-199.
  CreatureRecord& at(float index);
  const CreatureRecord& at(float index) const;

  // Every field of every entry cleared; creatureCount back to 199.
  void clear();

  float creatureCount = kUnloadedCount;

 private:
  std::array<CreatureRecord, kEntries> entries_;
};

}  // namespace bestiary
