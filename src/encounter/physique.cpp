/*
 * Rolls an animal's body from its already chosen type, subtype, habitat and movement, and writes
 * it to entry 0. generatePhysique drives the steps: it picks a size row, then build, weapon,
 * covering and speed each roll dice, adjust the total and look it up in a table. Later steps lean
 * on earlier ones: the weight affects the weapon roll, size and covering shift the speed roll, and
 * hit points and dexterity give the move. The draws share one generator, so adding, dropping or
 * reordering one changes the animal a given state yields. The name grows in animal.workingName in
 * the same order.
 */
#include "encounter/physique.h"

#include <array>

#include "encounter/dice.h"
#include "rules/creature_damage.h"
#include "rules/melee_level.h"
#include "rules/root_rule.h"
#include "rules/to_hit.h"
#include "text/conversions.h"

namespace bestiary {

namespace {

// Exact comparison is enough for whole habitat numbers; a number between them, such as 2.5, is not
// cold.
bool isColdHabitat(float habitatNumber) {
  return habitatNumber == 3 || habitatNumber == 6 || habitatNumber == 9 || habitatNumber == 10;
}

// An empty letter is neither flyer nor swimmer, and coveringFor then falls through to its fur
// texts.
bool isFlyer(std::string_view letter) { return letter == "F" || letter == "T"; }
bool isSwimmer(std::string_view letter) { return letter == "A" || letter == "S"; }

// The two scaled fractions are added before the single floor, so their remainders count together:
// 0.9 and 0.3 give 5.4 + 1.8 = 7.2, hence 7 + 2 = 9, where flooring each one first would give 8. A
// 12 is not returned but replaced by a second pair of draws, rounded this time and raised by 8.
float sizeRoll(RandomGenerator& random) {
  float sum = 6.0f * random.nextRandom();
  sum = sum + 6.0f * random.nextRandom();
  const float roll = floorValue(sum) + 2.0f;
  if (roll != 12) return roll;
  float extra = 6.0f * random.nextRandom();
  extra = extra + 6.0f * random.nextRandom();
  return toWhole16(extra) + 8.0f;
}

// The subtype shifts the sum by one step before the floor, so a grazer with a roll of 7 and no
// other modifiers gets 8 and a pouncer 6. Nothing is clamped here; sizeClassFor takes care of
// values off either end of the table.
float sizeValueOf(const AnimalRolls& animal, const HabitatRow& habitat,
                  RandomGenerator& random) {
  float value = sizeRoll(random) + habitat.sizeModifier + animal.movementSizeModifier;
  switch (animal.subtype) {
    case AnimalSubtype::grazer:
    case AnimalSubtype::filter: value = value + 1.0f; break;
    case AnimalSubtype::gatherer:
    case AnimalSubtype::pouncer:
    case AnimalSubtype::eater: value = value - 1.0f; break;
    default: break;
  }
  return floorValue(value);
}

// weight is the starting weight from rollBuild, 80 % of the highest. The last penalty therefore
// begins at the 1200 row (960), not at the 600 row (480). A herbivore of that size rolling 2
// reaches 2 - 2 - 1 = -1, which weaponFor turns into big horns.
float weaponRoll(const AnimalRolls& animal, float weight, RandomGenerator& random) {
  float roll = roll2D(random);
  switch (animal.type) {
    case AnimalType::herbivore: roll = roll - 2.0f; break;
    case AnimalType::omnivore: roll = roll + 1.0f; break;
    case AnimalType::carnivore: roll = roll + 2.0f; break;
  }
  if (animal.movementLetter == "A") roll = roll + 2.0f;
  if (animal.movementLetter == "S") roll = roll + 2.0f;
  if (weight > 600) roll = roll - 1.0f;
  return roll;
}

// A 12 is rerolled as a rounded pair plus 6, so it can end up below 12 as well as above: an extra
// of 3 gives 9, an extra of 11 gives 17.
float armourRoll(RandomGenerator& random) {
  const float roll = roll2D(random);
  if (roll != 12) return roll;
  float extra = 6.0f * random.nextRandom();
  extra = extra + 6.0f * random.nextRandom();
  return toWhole16(extra) + 6.0f;
}

}  // namespace

SizeClass sizeClassFor(float sizeValue) {
  // Rows for size values 0 (and below) to 20 (and above).
  static constexpr std::array<SizeClass, 21> kSizes = {{
      {"Tiny ", 1, 1, 2, -4, 2, 0},
      {"Very small ", 3, 1, 3, -4, 2, 0},
      {"Very small ", 5, 2, 3, -4, 2, 0},
      {"Small ", 9, 2, 4, -3, 1, 0},
      {"Small ", 18, 3, 5, -3, 1, 0},
      {"Small ", 36, 4, 6, -1, 0, 0},
      {" ", 75, 6, 8, -1, 0, 0},
      {" ", 150, 10, 10, 0, -1, 0},
      {" ", 300, 16, 13, 0, -2, 0},
      {"Large ", 600, 25, 16, 1, -3, 0},
      {"Large ", 1200, 40, 20, 1, -4, 1},
      {"Large ", 2400, 64, 25, 1, -4, 1},
      {"Large ", 4800, 100, 32, 1, -4, 1},
      {"Very large ", 9000, 150, 40, 1, -4, 2},
      {"Very large ", 18000, 240, 50, 1, -4, 2},
      {"Gigantic ", 27000, 320, 56, 1, -4, 2},
      {"Gigantic ", 36000, 390, 62, 1, -4, 3},
      {"Gigantic ", 45000, 450, 67, 1, -4, 3},
      {"Gigantic ", 54000, 510, 71, 1, -4, 3},
      {"Monstrous ", 63000, 560, 75, 1, -4, 3},
      {"Monstrous ", 72000, 610, 78, 1, -4, 3},
  }};
  // These two limits keep the index below within 1 to 19; without them a strongly modified size
  // value would read outside the table.
  if (sizeValue < 1) return kSizes.front();
  if (sizeValue > 19) return kSizes.back();
  return kSizes[static_cast<std::size_t>(roundToWhole(sizeValue))];
}

// The first matching limit wins, so for whole rolls 5 is flimsy, 6 to 8 normal, 9 robust and 10 or
// more very robust.
BuildClass buildFor(float buildRoll) {
  if (buildRoll < 5) return {", very flimsy", 13, 0.8};
  if (buildRoll < 6) return {", flimsy", 14, 0.9};
  if (buildRoll <= 8) return {"", 15, 1.0};
  if (buildRoll <= 9) return {", robust", 16, 1.1};
  return {", very robust", 17, 1.2};
}

// The first test is strict, so 0 itself is Tusks and only negative rolls give big horns. The "no
// weapons" band, above 5 up to 9, is repeated as 6 to 9 in rollWeapon's loop; change both
// together.
NaturalWeapon weaponFor(float weaponRoll) {
  if (weaponRoll < 0) return {"big horns", "imp", "C,1"};
  if (weaponRoll <= 0) return {"Tusks", "imp", "C,1"};
  if (weaponRoll <= 1) return {"Spear", "imp", "C,1"};
  if (weaponRoll <= 2) return {"smashing Tail", "cru", "C,1"};
  if (weaponRoll <= 3) return {"butting horns", "cru", "C"};
  if (weaponRoll <= 4) return {"Horns", "imp", "C"};
  if (weaponRoll <= 5) return {"blunt teeth", "cru", "C"};
  if (weaponRoll <= 9) return {"no weapons", "cru", "C"};
  if (weaponRoll <= 10) return {"sharp teeth", "cut", "C"};
  if (weaponRoll <= 11) return {"small claws", "cru", "C"};
  if (weaponRoll <= 12) return {"Fangs", "imp", "C"};
  if (weaponRoll <= 13) return {"large claws", "cut", "C,1"};
  if (weaponRoll <= 14) return {"smashing tail", "cru", "C,1"};
  return {"Spear", "imp", "C,1"};
}

Covering coveringFor(float armourValue, std::string_view movementLetter, float habitatNumber,
                     RandomGenerator& random) {
  const bool flyer = isFlyer(movementLetter);
  const bool swimmer = isSwimmer(movementLetter);
  if (armourValue <= 4) return {flyer ? "oily feathers" : "skin with mucous", 0, 0};
  if (armourValue <= 7) {
    return {flyer ? "downy feathers" : swimmer ? "skin" : "very thin fur", 0, 0};
  }
  if (armourValue <= 11) return {flyer ? "feathers" : swimmer ? "scales" : "fur", 1, 0};
  if (armourValue <= 14) {
    // The cold test comes before the swimmer test, so even a swimmer gets thick fur there. Both
    // return before the draw, which leaves the generator untouched.
    if (isColdHabitat(habitatNumber)) return {"thick fur", 1, 0};
    if (swimmer) return {"heavy scales", 1, 0};
    // The pick rounds 3r half to even, so 0 and 3 each take half a share;
    // both fall to thick fur.
    const float pick = toWhole16(3.0f * random.nextRandom());
    if (pick == 1) return {"spiny fur (Quills)", 1, 0};
    if (pick == 2) return {"heavy scales", 1, 0};
    return {"thick fur", 1, 0};
  }
  if (armourValue <= 16) return {"Carapace", 2, -2};
  if (armourValue <= 18) return {"Armor plates", 3, -2};
  if (armourValue <= 19) return {"thick armor plates", 4, -4};
  return {"armored shell", 5, -6};
}

// The limits are tried from the bottom up: a 4 fails the strict first test and gives 9, while 5
// and 6 share 10.
float dexterityFor(float speedRoll) {
  if (speedRoll < 4) return 8;
  if (speedRoll <= 4) return 9;
  if (speedRoll <= 6) return 10;
  if (speedRoll <= 8) return 11;
  if (speedRoll <= 12) return 12;
  if (speedRoll <= 15) return 13;
  if (speedRoll <= 17) return 14;
  return 15;
}

namespace {

// The build scales the size's hit points; strength, hit points and weight
// start at 80 % of their highest.
void rollBuild(AnimalRolls& animal, CreatureRecord& entry0, RandomGenerator& random) {
  // Only the letters S and F shift the build; A and T leave it alone. A swimmer in a cold habitat
  // gains both steps, so its 8 becomes 10, very robust.
  float buildRoll = roll2D(random);
  if (animal.movementLetter == "S") buildRoll = buildRoll + 1.0f;
  if (animal.movementLetter == "F") buildRoll = buildRoll - 1.0f;
  if (isColdHabitat(animal.habitatNumber)) buildRoll = buildRoll + 1.0f;
  if (animal.habitatNumber == 8) buildRoll = buildRoll - 1.0f;
  const BuildClass build = buildFor(buildRoll);
  entry0.health = build.health;
  // The factor is applied to the maximum first, because the starting hit points below are taken
  // from it: 15 with a robust build becomes 16.5 and then starts at 8.8.
  entry0.hitPointsMax =
      static_cast<float>(static_cast<double>(entry0.hitPointsMax) * build.hitPointsFactor);

  // Strength and hit points are also divided by 1.5, but weight is not: highest values of 19 and
  // 600 start at about 10.13 and 480.
  entry0.strength = static_cast<float>(static_cast<double>(entry0.strengthMax) * 0.8 / 1.5);
  entry0.hitPoints = static_cast<float>(static_cast<double>(entry0.hitPointsMax) * 0.8 / 1.5);
  entry0.weight = static_cast<float>(static_cast<double>(entry0.weightMax) * 0.8);
  animal.workingName += build.text;
}

// Each limit belongs to the band above it: 5 gives 2, 6 gives 3 and 13 gives 5.
float intelligenceFor(float intelligenceRoll) {
  if (intelligenceRoll < 6) return 2;
  if (intelligenceRoll < 9) return 3;
  if (intelligenceRoll < 13) return 4;
  return 5;
}

// A meat eater or a Hunter always has a weapon: it rolls again until it has.
void rollWeapon(AnimalRolls& animal, CreatureRecord& entry0, RandomGenerator& random) {
  const bool mustBeArmed = animal.type == AnimalType::carnivore || animal.subtype == AnimalSubtype::hunter;
  std::string weaponText;
  for (;;) {
    const float roll = weaponRoll(animal, entry0.weight, random);
    const NaturalWeapon weapon = weaponFor(roll);
    // The stored name keeps at most 12 characters, so "butting horns" becomes "butting horn". The
    // cut text also goes into the creature's name.
    weaponText = std::string(weapon.text.substr(0, 12));
    entry0.attackName = weaponText;
    entry0.damageType = weapon.damageType;
    entry0.reach = weapon.reach;
    // Each retry overwrites the three weapon fields, and the name is extended only after the loop,
    // so a rejected roll leaves no trace except its draws.
    if (!(mustBeArmed && roll >= 6 && roll <= 9)) break;
  }
  animal.workingName += ", " + weaponText;
}

// The modifiers add up, so a swimming herbivore of a size without an armour modifier that rolls 7
// gets 7 + 2 - 4 = 5, plain skin. The covering is returned because rollSpeed still needs its
// penalty.
Covering rollCovering(AnimalRolls& animal, const SizeClass& size, CreatureRecord& entry0,
                      RandomGenerator& random) {
  float armourValue = armourRoll(random);
  if (animal.type == AnimalType::carnivore) armourValue = armourValue - 1.0f;
  if (animal.subtype == AnimalSubtype::scavenger) armourValue = armourValue + 2.0f;
  if (animal.type == AnimalType::herbivore) armourValue = armourValue + 2.0f;
  armourValue = armourValue + size.armourModifier;
  if (isSwimmer(animal.movementLetter)) armourValue = armourValue - 4.0f;
  if (isFlyer(animal.movementLetter)) armourValue = armourValue - 2.0f;
  const Covering covering =
      coveringFor(armourValue, animal.movementLetter, animal.habitatNumber, random);
  entry0.armour = covering.armour;
  animal.workingName += ", " + covering.text;
  return covering;
}

// Speed gives the dexterity, and with the hit points the move.
void rollSpeed(const AnimalRolls& animal, const SizeClass& size, const Covering& covering,
               CreatureRecord& entry0, RandomGenerator& random) {
  // Heavy covering costs speed: a carnivore of the 600 row rolling 10 under a Carapace has 10 - 3
  // + 2 - 2 = 7, dexterity 11.
  const AnimalSubtype subtype = animal.subtype;
  float speedRoll = roll3D(random) + size.speedModifier;
  if (subtype == AnimalSubtype::hunter) speedRoll = speedRoll + 1.0f;
  if (animal.type == AnimalType::carnivore) speedRoll = speedRoll + 2.0f;
  speedRoll = speedRoll + covering.speedPenalty;
  const float dexterity = dexterityFor(speedRoll);
  entry0.dexterityRaw = dexterity;
  entry0.dexterity = dexterity / 1.5f;
  // The melee level is looked up from the undivided dexterity. appendToHit must come after
  // rollWeapon, which assigns reach anew and would wipe out a to-hit number added earlier.
  entry0.meleeLevel = meleeLevelFor(entry0.dexterityRaw);
  appendToHit(entry0);

  entry0.legs = 4;
  // The pace is rounded before it is doubled. With 8 hit points and dexterity 12 / 1.5 = 8 it is
  // 16 / 3, rounded to 5; a flying chaser doubles that twice to 20. The letter T brings no
  // doubling.
  entry0.move = toWhole16((entry0.hitPoints + entry0.dexterity) / 3.0f);
  if (animal.movementLetter == "F") entry0.move = entry0.move * 2.0f;
  if (subtype == AnimalSubtype::herder || subtype == AnimalSubtype::chaser ||
      subtype == AnimalSubtype::hunter) {
    entry0.move = entry0.move * 2.0f;
  }
}

}  // namespace

void generatePhysique(AnimalRolls& animal, const HabitatRow& habitat,
                      CreatureRecord& entry0, RandomGenerator& random) {
  const SizeClass size = sizeClassFor(sizeValueOf(animal, habitat, random));
  entry0.weightMax = size.weightMax;
  // The size word goes in front of the behaviour's name, while later steps append to the end.
  animal.workingName = std::string(size.word) + animal.workingName;
  // Both maxima are converted before rollBuild scales them; the 600 row's 25 and 16 become 19 and
  // 15.
  entry0.strengthMax = rootRule(size.strengthMax);
  entry0.hitPointsMax = rootRule(size.hitPointsMax);

  rollBuild(animal, entry0, random);
  entry0.intelligence = intelligenceFor(roll3D(random) + size.intelligenceModifier + animal.socialModifier);
  rollWeapon(animal, entry0, random);
  const Covering covering = rollCovering(animal, size, entry0, random);
  rollSpeed(animal, size, covering, entry0, random);

  // The lowest values equal the starting ones, so these copies must follow rollBuild.
  entry0.strengthMin = entry0.strength;
  entry0.hitPointsMin = entry0.hitPoints;
  entry0.weightMin = entry0.weight;
  entry0.name = animal.workingName;
  animal.workingName.clear();
  // Damage is worked out last, when the record already holds its strength and weapon.
  creatureDamage(entry0);
}

}  // namespace bestiary
