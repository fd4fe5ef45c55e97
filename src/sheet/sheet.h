#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "encounter/animal_details.h"
#include "sheet/fixed_list.h"

namespace bestiary {

// A finished creature sheet as plain values: everything the screen, the
// export file and every other format show of one creature. buildSheet()
// works it out once; each face only renders it.
//
// Texts are UTF-8, converted once from the creature record's code page 437;
// each printer encodes them as it needs. Texts that name a part of the
// layout (labels, locations, rolls, units) point into tables that live as
// long as the program.

// A number as the sheet works it out and as it shows it; each printer
// formats it in its own field (sheet/sheet_fields.h names the sheet's).
struct SheetNumber {
  float value = 0;  // the 32-bit working value the sheet's arithmetic left
  float shown = 0;  // rounded as its field prints it (half away from zero), never -0
};

struct SheetAttribute {
  std::string_view name;  // "strength", "dexterity", "endurance", "intelligence"
  SheetNumber value;
  SheetNumber modifier;
};

// Which hit-location table the sheet shows.
enum class BodyPlan : unsigned char { humanoid, quadruped, legless };
// Its name as every face shows it: "humanoid", "quadruped" or "legless".
std::string_view bodyPlanName(BodyPlan plan);

struct SheetHitLocation {
  std::string_view rolls;     // "3,4", "9-11"; empty for a row without rolls
  std::string_view location;  // "Skull", "Torso 11 = Groin"
  SheetNumber penalty;        // to-hit modifier, printed with its sign: "+ 0", "- 3"
  SheetNumber points;
  int firstRoll = 0;  // the rolls as numbers, first to last; 0 without rolls
  int lastRoll = 0;
};

enum class WoundRowKind : unsigned char { armour, minor, wounded, serious };
// The row's label as the sheet prints it: "ARMOR", "MINOR", "WOUNDED", "SERIOUS".
std::string_view woundRowLabel(WoundRowKind kind);

struct SheetWoundRow {
  WoundRowKind kind = WoundRowKind::minor;
  SheetNumber marks;       // one mark to tick per point
  bool fileOnly = false;   // the armour row is in the export file only
};

// The wound-effect grid of the export file.
struct SheetWoundEffects {
  SheetNumber majorAbove;
  SheetNumber majorTorsoSpeed;  // metres
  SheetNumber majorLegsSpeed;   // metres
  SheetNumber severeAbove;
  SheetNumber crippledAbove;
  SheetNumber crippledTo;
};

struct SheetAttackRoll {
  float roll = 0;
  SheetNumber damage;
};

// The lines that close the export file, from "CT,1" to "END,0": what
// another tool reads back of the creature.
struct ExportTrailer {
  std::string exportName;  // the name as stored, trailing blanks kept
  SheetNumber meleeLevel;  // "Melee-#"; the value as the creature record holds it
  // The armour points and the move, unrounded, follow from the sheet's own
  // armourPoints and move.value.
};

// Where a sheet's creature comes from, as the command that made it knows it:
// enough to roll the same creature again with the seed. A generated animal's
// habitat is in its details.
struct SheetOrigin {
  int setNumber = 0;      // the creature set; 0 for none
  std::string setTitle;
  int entry = 0;          // the entry in the set, or the animal's place in its encounter; 0 for none
  std::string profileCode;  // the code given to make it from a profile; empty otherwise
  int rerolls = 0;  // the presses of SPACE that rolled it again after it first came
};

struct Sheet {
  std::string title;  // name + " - " + profile code, centred on the first line
  std::string name;
  std::string profileCode;  // six characters
  std::string modeLetter;   // "M" for the first set, "A" otherwise
  bool rerollable = false;  // SPACE rolls it again: its strength has a range

  std::array<SheetAttribute, 4> attributes;  // strength, dexterity, endurance, intelligence

  bool hasArmour = false;  // "No Armor" otherwise
  SheetNumber armour;      // as shown in the attribute box
  float armourPoints = 0;  // rounded half to even: the armour wound row and the trailer
  SheetNumber move;  // its value is the trailer's speed, unrounded
  float weightKg = 0;            // the sheet's kilograms before the unit is chosen
  SheetNumber weight;            // in weightUnit: "900.00"
  std::string_view weightUnit;   // "g", "kg" or "t"
  std::string range;             // the reach: "C,1,2 3+"
  std::string reachCode;         // the range without its to-hit number: "C,1,2"
  float toHit = 0;               // the number the range ends with: 3

  BodyPlan bodyPlan = BodyPlan::humanoid;
  // The left column top to bottom, then the right: the rolls in order.
  std::array<SheetHitLocation, 10> hitLocations;

  // The armour row (file only) when the creature has armour points, then
  // minor, wounded and serious.
  FixedList<SheetWoundRow, 4> wounds;
  // The text rows between the wound rows and the closing rule: shown when
  // there is a skills, abilities or description text, each non-empty one as
  // a line (the description itself goes to its box).
  bool hasTextRows = false;
  std::string skills;
  std::string abilities;
  SheetWoundEffects woundEffects;

  float attackDice = 0;     // 1, 2 or 3
  std::string attackLabel;
  FixedList<SheetAttackRoll, 16> attackRolls;  // 1D6 to 6, 2D6 2 to 12, 3D6 3 to 18

  std::string description;  // the export file's framed box; empty for none
  ExportTrailer trailer;

  std::optional<AnimalDetails> animal;  // a generated animal's
  SheetOrigin origin;  // filled by the caller; buildSheet leaves it empty
};

}  // namespace bestiary
