#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bestiary {

// Everything a finished sheet shows, as plain values. The sheet printers
// record into it the very numbers they print, rounded as printed, so any
// format written from it agrees with the screen and the export file.

struct SheetAttribute {
  std::string name;  // "strength", "dexterity", "endurance", "intelligence"
  float value = 0;
  float modifier = 0;
};

struct SheetHitLocation {
  std::string rolls;     // "3,4", "9-11"; empty for a row without rolls
  std::string location;  // "Skull", "Torso 11 = Groin"
  float penalty = 0;     // to-hit modifier as shown
  float points = 0;
};

struct SheetWoundRow {
  std::string label;  // "ARMOR", "MINOR", "WOUNDED", "SERIOUS"
  float marks = 0;
  bool fileOnly = false;  // the armour row is in the export file only
};

// The wound-effect grid of the export file.
struct SheetWoundEffects {
  float majorAbove = 0;
  float majorTorsoSpeed = 0;  // metres
  float majorLegsSpeed = 0;   // metres
  float severeAbove = 0;
  float crippledAbove = 0;
  float crippledTo = 0;
};

struct SheetAttackRoll {
  float roll = 0;
  float damage = 0;
};

// What the encounter side knows of a generated animal.
struct SheetAnimal {
  float habitatNumber = 0;
  std::string habitat;
  std::string behaviour;  // the sheet's skills line: encounter, habitat, social
  std::string type;       // "herbivore", "omnivore", "carnivore"
  std::string subtype;    // "Grazer", ...
  std::string social;     // "solitary", "small group 3", ...
  float numberMet = 0;
  std::string movement;   // "" (walker) or a code such as "F-6"
};

struct SheetModel {
  std::string title;
  std::string name;
  std::string profileCode;
  std::string modeLetter;  // "M" for the first set, "A" otherwise

  std::vector<SheetAttribute> attributes;  // the four, in sheet order

  bool hasArmour = false;  // "No Armor" otherwise
  float armour = 0;        // as shown in the attribute box
  float armourPoints = 0;  // rounded half to even: the armour wound row and the record
  float move = 0;
  float weightKg = 0;      // the sheet's kilograms before the unit is chosen
  float weightShown = 0;   // in weightUnit, rounded as shown
  std::string weightUnit;  // "g", "kg" or "t"
  std::string range;

  std::string bodyPlan;  // "humanoid", "quadruped" or "legless"
  std::vector<SheetHitLocation> hitLocations;

  std::vector<SheetWoundRow> wounds;
  SheetWoundEffects woundEffects;
  std::string skills;     // empty when the sheet shows no skills line
  std::string abilities;  // empty when the sheet shows no abilities line

  float attackDice = 0;  // 1, 2 or 3
  std::string attackLabel;
  std::vector<SheetAttackRoll> attackRolls;

  std::string description;
  float meleeLevel = 0;
  float speed = 0;  // the record's speed: the move unrounded

  std::optional<SheetAnimal> animal;
};

// A number as a template with the given decimals prints it (half away from
// zero), read back as a number.
double shownNumber(float value, int decimals = 0);

}  // namespace bestiary
