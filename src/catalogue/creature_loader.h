#pragma once

#include "sources/catalogue_items.h"
#include "sources/catalogue_reader.h"
#include "sources/random.h"
#include <string>
#include <vector>

#include "rules/creature_record.h"

namespace bestiary {

// Loads the set whose first record the reader stands at into entries 1 to N (and
// its terminator into N + 1), converting every value to the sheet's scale and
// rolling each creature that has a weight range, and sets creatureCount = N.
// Returns every record's name as read, the terminator's too: the interactive
// program echoes them as it loads.
std::vector<std::string> loadCreatureSet(CatalogueItems& reader, CreatureTable& table, RandomGenerator& random);

// Reads one record into the entry and converts it as loading does, without
// rolling it or working out its damage: strength, hit points and move derived
// where missing, the melee skill attached, the low ends of the ranges set.
// Returns the first three characters of the name as read.
std::string convertRecord(CatalogueItems& reader, CreatureRecord& creature);

// A creature on the sheet's scale: the values its sheet shows. The ranges are
// those the sheet shows after a roll; the roll lies from one below its base
// up to its top, so each base is one above the low end and the top one above
// the high end.
struct SheetScaleCreature {
  std::string name;
  float strengthLow = 0;
  float strengthHigh = 0;
  float dexterity = 0;
  float meleeLevel = 0;  // 0-6
  float intelligence = 0;
  float enduranceLow = 0;
  float enduranceHigh = 0;
  float armour = 0;
  float move = 0;
  // Kilograms in double, as written: the pounds the table keeps are worked
  // out from them as a race row's are, and every whole pound has a number
  // of kilograms that gives it exactly.
  double weightLowKg = 0;
  double weightHighKg = 0;
  std::string reach;  // without the to-hit number
  float legs = 0;
  std::string damageType;
  std::string attackName;  // "1": named after the damage type; "2": the swing table
  std::string skills;  // empty: the skills that go with the dexterity
  std::string abilities;
  std::string description;
};

// Fills the entry from a sheet-scale creature as convertRecord fills it from a
// catalogue record: the melee skill, to-hit number and default skills by the
// same rules, the weights turned into pounds, nothing rolled.
void convertSheetScale(const SheetScaleCreature& creature, CreatureRecord& entry);

// The sheet-scale creature whose conversion gives back the entry's values (as
// convertRecord left them). Its texts are empty: they come from elsewhere.
SheetScaleCreature sheetScaleOf(const CreatureRecord& converted);

// Loads the creatures into entries 1 to N and the catalogue's terminator
// record into N + 1, rolled exactly as loadCreatureSet rolls a set; returns
// the names as loadCreatureSet does.
std::vector<std::string> loadSheetScaleSet(const std::vector<SheetScaleCreature>& creatures, CreatureTable& table,
                                           RandomGenerator& random);

// Kilograms as a sheet-scale creature gives them, in the table's pounds.
float poundsOfKilograms(double kilograms);

// Rolls strength, hit points and weight of one entry inside its ranges with one
// shared random fraction, then recomputes its damage.
void rollCreature(CreatureRecord& creature, RandomGenerator& random);
// The same roll with a given fraction r in [0, 1).
void rollCreatureWith(CreatureRecord& creature, float r);
// That roll's strength, hit points and weight alone, without the damage.
void rollRangesWith(CreatureRecord& creature, float r);

}  // namespace bestiary
