#include "catalogue/creature_loader.h"

#include <cmath>
#include <limits>
#include <string>

#include "catalogue/builtin_catalogue.h"
#include "rules/creature_damage.h"
#include "rules/melee_level.h"
#include "rules/root_rule.h"
#include "rules/set_terminator.h"
#include "rules/to_hit.h"
#include "rules/weight.h"
#include "text/conversions.h"
#include "text/number_text.h"

namespace bestiary {

namespace {

// The catalogue's attributes are on a scale 1.5 times the sheet's.
constexpr float kScale = 1.5f;
// The exponent is stored as a single; its widened value takes part in the power.
constexpr float kMassExponent = 0.568f;
// The root rule never yields more than this; the minimum then sits 10 % below it.
constexpr float kRootRuleCap = 68;
// A set ends with its terminator within this many records, or loads empty.
constexpr int kMaxRecords = 199;

// The rightmost count characters of a text (all of it when count exceeds the length).
std::string rightmost(const std::string& text, std::size_t length) {
  if (length >= text.size()) return text;
  return text.substr(text.size() - length);
}

std::string rightmostAfterPrefix(const std::string& text, std::size_t originalLength) {
  return originalLength < 3 ? std::string() : rightmost(text, originalLength - 3);
}

// (mass)^0.568 in extended precision, from a mass formed in double.
long double massPower(double mass) {
  return std::pow(static_cast<long double>(mass), static_cast<long double>(kMassExponent));
}

std::string meleeSkillText(float meleeLevel) {
  if (meleeLevel == 0) return "Melee-0";
  return "Melee" + numberToText(-meleeLevel);
}

std::string defaultSkills(float dexterity) {
  return dexterity >= 8 ? "Acrobatics-4, Stealth-4, Tracking-4" : "Acrobatics-2, Stealth-2, Tracking-2";
}

// Reads one record's 25 items into the entry, converting the attributes to the
// sheet's scale on the way. Returns the first three characters of the name as read.
std::string readRecord(CatalogueItems& reader, CreatureRecord& c, std::vector<std::string>* names) {
  c.name = reader.readCatalogueText();
  if (names) names->push_back(c.name);
  const std::string prefix = c.name.substr(0, 3);
  const std::size_t nameLength = c.name.size();

  c.isRace = false;
  c.isPreconverted = false;
  if (c.name.substr(0, 2) == "AR") {
    c.isRace = true;
    c.name = rightmostAfterPrefix(c.name, nameLength);
  }
  if (c.name.substr(0, 2) == "G4") {
    c.isPreconverted = true;
    c.name = rightmostAfterPrefix(c.name, nameLength);
  }

  c.strength = floorValue(reader.readCatalogueNumber() / kScale);
  c.strengthMax = reader.readCatalogueNumber() / kScale;

  c.dexterityRaw = reader.readCatalogueNumber();
  c.dexterity = floorValue(c.dexterityRaw / kScale);
  c.intelligence = toWhole16(reader.readCatalogueNumber() / kScale);
  c.health = reader.readCatalogueNumber() / kScale;
  c.hitPoints = floorValue(reader.readCatalogueNumber() / kScale);
  c.hitPointsMax = reader.readCatalogueNumber() / kScale;
  c.move = static_cast<float>(floorValue(static_cast<double>(reader.readCatalogueNumber()) * 0.8));
  c.dodge = reader.readCatalogueNumber();
  c.passiveDefense = reader.readCatalogueNumber();
  c.armour = reader.readCatalogueNumber() / kScale;

  c.damageDice = reader.readCatalogueNumber();
  c.damageAdds = reader.readCatalogueNumber();
  c.damageType = reader.readCatalogueText();
  c.reach = reader.readCatalogueText();
  c.size = reader.readCatalogueNumber();
  c.weight = reader.readCatalogueNumber();
  c.weightMax = reader.readCatalogueNumber();
  c.legs = reader.readCatalogueNumber();

  c.attackName = reader.readCatalogueText();
  c.massFactor = reader.readCatalogueNumber();
  c.skills = reader.readCatalogueText();
  if (c.skills.empty()) c.skills = defaultSkills(c.dexterity);
  c.abilities = reader.readCatalogueText();
  c.description = reader.readCatalogueText();
  return prefix;
}

// Strength and hit points of the catalogue grow too fast for the sheet: the
// root rule tames them, capped at 68.
void applyRootRule(CreatureRecord& c) {
  c.strength = rootRule(c.strength);
  c.strengthMax = rootRule(c.strengthMax);
  if (c.strengthMax == 0) c.strengthMax = toWhole16(static_cast<float>(c.strength * 1.25));
  c.hitPoints = rootRule(c.hitPoints);
  c.hitPointsMax = rootRule(c.hitPointsMax);
  if (c.hitPointsMax == 0) c.hitPointsMax = c.hitPoints * 1.25f;
  if (c.strengthMax > kRootRuleCap) {
    c.strengthMax = kRootRuleCap;
    c.strength = static_cast<float>(68.0 / 1.1);
  }
  if (c.hitPointsMax > kRootRuleCap) {
    c.hitPointsMax = kRootRuleCap;
    c.hitPoints = static_cast<float>(68.0 / 1.1);
  }
}

// Fills in what the catalogue leaves open (strength, hit points, move) from
// weight, health and dexterity.
void deriveMissingValues(CreatureRecord& c, float massDivisor) {
  if (c.hitPoints == 0) c.hitPoints = c.strength;
  if (c.hitPointsMax == 0) c.hitPointsMax = static_cast<float>(c.hitPoints * 1.1);
  if (c.isRace || c.move == 0) c.move = (c.health + c.dexterity) / 4.0f * c.massFactor;
  if (c.isRace) {
    // Race rows give kilograms.
    c.weight = static_cast<float>(c.weight / kKilogramsPerPound);
    c.weightMax = static_cast<float>(c.weightMax / kKilogramsPerPound);
  }

  float weightRatio = 1;
  if (c.weightMax != c.weight) weightRatio = c.weightMax / c.weight;

  if (c.isRace || c.strength == 0) {
    const double mass = static_cast<double>(c.weight) * kKilogramsPerPound * c.massFactor;
    c.strength = static_cast<float>(massPower(mass) / 2.0L / 1.5L + 3.0L);
    c.strengthMax = c.strength * weightRatio;
  }
  if (c.weight > 500) massDivisor = 2;
  if (c.hitPoints == 0) {
    const double mass =
        static_cast<double>(c.weight) * kKilogramsPerPound * c.massFactor / massDivisor;
    c.hitPoints = static_cast<float>(massPower(mass) / 2.0L + 3.0L);
    c.hitPointsMax = c.hitPoints * weightRatio;
  }
}

void attachMeleeSkill(CreatureRecord& c, float meleeLevel) {
  c.meleeLevel = meleeLevel;
  const std::string melee = meleeSkillText(c.meleeLevel);
  c.skills = c.skills.empty() ? melee : c.skills + ", " + melee;
  appendToHit(c);
}

// As convertRecord, the name as read added to names when given.
std::string convertRecordNamed(CatalogueItems& reader, CreatureRecord& c, std::vector<std::string>* names) {
  const std::string prefix = readRecord(reader, c, names);
  const float massDivisor = c.legs > 2 ? 2.0f : 1.0f;
  if (!c.isPreconverted) applyRootRule(c);
  deriveMissingValues(c, massDivisor);
  attachMeleeSkill(c, meleeLevelFor(c.dexterityRaw));

  c.strengthMin = c.strength;
  c.hitPointsMin = c.hitPoints;
  c.weightMin = c.weight;
  return prefix;
}

}  // namespace

std::string convertRecord(CatalogueItems& reader, CreatureRecord& c) { return convertRecordNamed(reader, c, nullptr); }

namespace {

// A creature of one weight is not rolled until it is rerolled.
void rollLoaded(CreatureRecord& c, RandomGenerator& random) {
  if (c.weight != c.weightMax) {
    rollCreature(c, random);
  } else {
    creatureDamage(c);
  }
}

}  // namespace

namespace {

// One weight and one strength: the creature is neither rolled at load nor
// rerolled (its strength is at its top), so it shows its low ends as they are.
bool neverRolled(const CreatureRecord& c) { return c.weightMin == c.weightMax && c.strengthMin == c.strengthMax; }

}  // namespace

float poundsOfKilograms(double kilograms) { return static_cast<float>(kilograms / kKilogramsPerPound); }

void convertSheetScale(const SheetScaleCreature& s, CreatureRecord& c) {
  const float pounds = poundsOfKilograms(s.weightLowKg);
  const float poundsMax = poundsOfKilograms(s.weightHighKg);
  // A roll lies from one below its base up to its top: one above each end.
  const float above = pounds == poundsMax && s.strengthLow == s.strengthHigh ? 0.0f : 1.0f;
  c = CreatureRecord{};
  c.name = s.name;
  c.strength = s.strengthLow + above;
  c.strengthMax = s.strengthHigh + above;
  c.dexterity = s.dexterity;
  c.intelligence = s.intelligence;
  c.hitPoints = s.enduranceLow + above;
  c.hitPointsMax = s.enduranceHigh + above;
  c.armour = s.armour;
  c.move = s.move;
  c.damageType = s.damageType;
  c.reach = s.reach;
  c.weight = pounds;
  c.weightMax = poundsMax;
  c.legs = s.legs;
  c.attackName = s.attackName;
  c.skills = s.skills.empty() ? defaultSkills(c.dexterity) : s.skills;
  c.abilities = s.abilities;
  c.description = s.description;
  attachMeleeSkill(c, s.meleeLevel);
  c.strengthMin = c.strength;
  c.hitPointsMin = c.hitPoints;
  c.weightMin = c.weight;
}

SheetScaleCreature sheetScaleOf(const CreatureRecord& c) {
  const float above = neverRolled(c) ? 0.0f : 1.0f;
  SheetScaleCreature s;
  s.name = c.name;
  s.strengthLow = c.strengthMin - above;
  s.strengthHigh = c.strengthMax - above;
  s.dexterity = c.dexterity;
  s.meleeLevel = c.meleeLevel;
  s.intelligence = c.intelligence;
  s.enduranceLow = c.hitPointsMin - above;
  s.enduranceHigh = c.hitPointsMax - above;
  s.armour = c.armour;
  s.move = c.move;
  s.weightLowKg = c.weightMin * kKilogramsPerPound;
  s.weightHighKg = c.weightMax * kKilogramsPerPound;
  s.legs = c.legs;
  s.damageType = c.damageType;
  s.attackName = c.attackName;
  return s;
}

std::vector<std::string> loadSheetScaleSet(const std::vector<SheetScaleCreature>& creatures, CreatureTable& table,
                                           RandomGenerator& random) {
  std::vector<std::string> names;
  int i = 1;
  for (const SheetScaleCreature& creature : creatures) {
    if (i >= kMaxRecords) break;
    CreatureRecord& c = table.at(static_cast<float>(i++));
    names.push_back(creature.name);
    convertSheetScale(creature, c);
    rollLoaded(c, random);
  }
  // The entry after the last holds the terminator, as after a catalogue set.
  const std::string terminator = std::string(setTerminatorRecord()) + ",";
  CatalogueReader reader(terminator);
  CreatureRecord& end = table.at(static_cast<float>(i));
  convertRecordNamed(reader, end, &names);
  rollLoaded(end, random);
  table.creatureCount = static_cast<float>(i - 1);
  return names;
}

std::vector<std::string> loadCreatureSet(CatalogueItems& reader, CreatureTable& table, RandomGenerator& random) {
  std::vector<std::string> names;
  float loaded = 0;
  for (int i = 1; i <= kMaxRecords; ++i) {
    CreatureRecord& c = table.at(static_cast<float>(i));
    const std::string prefix = convertRecordNamed(reader, c, &names);
    rollLoaded(c, random);

    if (isSetTerminator(prefix)) {
      loaded = static_cast<float>(i - 1);
      break;
    }
  }
  table.creatureCount = loaded;
  return names;
}

void rollCreature(CreatureRecord& creature, RandomGenerator& random) {
  rollCreatureWith(creature, random.nextRandom());
}

void rollCreatureWith(CreatureRecord& c, float r) {
  rollRangesWith(c, r);
  creatureDamage(c);
}

void rollRangesWith(CreatureRecord& c, float r) {
  c.strength = c.strengthMin + r * (c.strengthMax + 1 - c.strengthMin) - 1;
  const bool healthFollowsHitPoints = c.hitPoints == c.health;
  c.hitPoints = c.hitPointsMin + r * (c.hitPointsMax + 1 - c.hitPointsMin) - 1;
  if (healthFollowsHitPoints) c.health = c.hitPoints;
  // Tiny creatures keep their weight: a roll in tens of pounds would swamp it.
  if (c.weight > 5) {
    c.weight = toWhole16((c.weightMin + r * (c.weightMax + 1 - c.weightMin)) / 10) * 10;
  }
}

}  // namespace bestiary
