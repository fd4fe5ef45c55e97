#pragma once

#include <string>

#include "sheet/sheet_model.h"

namespace bestiary::testing {

// A sheet with the awkward parts every format must carry: markup characters
// in the texts, a code page 437 letter, fractions, negative penalties, a
// file-only wound row and animal details.
inline SheetModel sampleSheet(const std::string& name = "Grey <Wolf> | Pack & \x81" "ber") {
  SheetModel sheet;
  sheet.name = name;
  sheet.profileCode = "89A300";
  sheet.title = name + " - " + sheet.profileCode;
  sheet.modeLetter = "A";
  sheet.attributes = {{"strength", 8, 0}, {"dexterity", 9, 0}, {"endurance", 10, 1}, {"intelligence", 3, -1}};
  sheet.hasArmour = true;
  sheet.armour = 1;
  sheet.armourPoints = 1;
  sheet.move = 7;
  sheet.speed = 7.1666665f;
  sheet.weightKg = 360.8f;
  sheet.weightShown = 360.8f;
  sheet.weightUnit = "kg";
  sheet.range = "C,1 6+";
  sheet.bodyPlan = "quadruped";
  const char* rolls[] = {"3,4", "5", "6", "7,8", "9,11", "12", "13,14", "15,16", "17,18", ""};
  const char* places[] = {"Skull", "Face", "Neck", "Forelegs", "Torso", "Groin", "Hindlegs", "Foot", "Tail", "Vitals"};
  for (int i = 0; i < 10; ++i) {
    sheet.hitLocations.push_back({rolls[i], places[i], -2.0f + static_cast<float>(i % 3), 27.0f + static_cast<float>(i)});
  }
  sheet.wounds = {{"ARMOR", 1, true}, {"MINOR", 10, false}, {"WOUNDED", 9, false}, {"SERIOUS", 8, false}};
  sheet.woundEffects = {5, 6, 5, 10, 20, 27};
  sheet.skills = "Enc.: 8-  *  Habitat: Grassland, Savanna  *  Social : small group 3";
  sheet.abilities = "Tracking_4 [night] `sight`";
  sheet.attackDice = 2;
  sheet.attackLabel = "Teeth";
  for (int roll = 2; roll <= 12; ++roll) {
    sheet.attackRolls.push_back({static_cast<float>(roll), static_cast<float>(roll * 3 / 2)});
  }
  sheet.description = "Hunts in packs of three to twelve; the alpha <leads> & the rest follow.";
  sheet.meleeLevel = 4;
  sheet.animal = SheetAnimal{5, "Grassland, Savanna", sheet.skills, "carnivore", "Chaser", "small group 3", 3, "F-6"};
  return sheet;
}

}  // namespace bestiary::testing
