#pragma once

#include <string>
#include <vector>

#include "formats/output_format.h"
#include "formats/plain_number.h"
#include "sheet/sheet.h"

namespace bestiary::testing {

// A number shown as it is worked out; the formats other than the export read
// only its shown value.
// The printed text as the templates would give a whole number: no padding.
inline SheetNumber shownAs(float value) { return {value, value}; }

// A sheet with the awkward parts every format must carry: markup characters
// in the texts, a code page 437 letter, fractions, negative penalties, a
// file-only wound row and animal details.
inline Sheet sampleSheet(const std::string& name = "Grey <Wolf> | Pack & \xc3\xbc" "ber") {
  Sheet sheet;
  sheet.name = name;
  sheet.profileCode = "89A300";
  sheet.title = name + " - " + sheet.profileCode;
  sheet.modeLetter = "A";
  sheet.attributes = {{{"strength", shownAs(8), shownAs(0)},
                       {"dexterity", shownAs(9), shownAs(0)},
                       {"endurance", shownAs(10), shownAs(1)},
                       {"intelligence", shownAs(3), shownAs(-1)}}};
  sheet.hasArmour = true;
  sheet.armour = shownAs(1);
  sheet.armourPoints = 1;
  sheet.move = {7.1666665f, 7};
  sheet.weightKg = 360.8f;
  sheet.weight = shownAs(360.8f);
  sheet.weightUnit = "kg";
  sheet.range = "C,1 6+";
  sheet.reachCode = "C,1";
  sheet.toHit = 6;
  sheet.bodyPlan = BodyPlan::quadruped;
  const char* rolls[] = {"3,4", "5", "6", "7,8", "9,11", "12", "13,14", "15,16", "17,18", ""};
  const char* places[] = {"Skull", "Face", "Neck", "Forelegs", "Torso", "Groin", "Hindlegs", "Foot", "Tail", "Vitals"};
  const int spans[][2] = {{3, 4}, {5, 5}, {6, 6}, {7, 8}, {9, 11}, {12, 12}, {13, 14}, {15, 16}, {17, 18}, {0, 0}};
  for (int i = 0; i < 10; ++i) {
    sheet.hitLocations[i] = {rolls[i], places[i], shownAs(-2.0f + static_cast<float>(i % 3)),
                             shownAs(27.0f + static_cast<float>(i)), spans[i][0], spans[i][1]};
  }
  sheet.wounds = {{WoundRowKind::armour, shownAs(1), true},
                  {WoundRowKind::minor, shownAs(10), false},
                  {WoundRowKind::wounded, shownAs(9), false},
                  {WoundRowKind::serious, shownAs(8), false}};
  sheet.woundEffects = {shownAs(5), shownAs(6), shownAs(5), shownAs(10), shownAs(20), shownAs(27)};
  sheet.hasTextRows = true;
  sheet.skills = "Enc.: 8-  *  Habitat: Grassland, Savanna  *  Social : small group 3";
  sheet.abilities = "Tracking_4 [night] `sight`";
  sheet.attackDice = 2;
  sheet.attackLabel = "Teeth";
  for (int roll = 2; roll <= 12; ++roll) {
    sheet.attackRolls.push_back({static_cast<float>(roll), shownAs(static_cast<float>(roll * 3 / 2))});
  }
  sheet.description = "Hunts in packs of three to twelve; the alpha <leads> & the rest follow.";
  sheet.trailer.meleeLevel = shownAs(4);
  sheet.animal = AnimalDetails{5, "Grassland, Savanna", sheet.skills, "carnivore", "Chaser", "small group 3", 3, "F-6",
                               "small group", 8};
  sheet.origin.entry = 2;
  return sheet;
}

// Every byte a stream writes for the sheets; open makes the stream from its sink.
template <typename Open>
std::string streamed(Open open, const std::vector<Sheet>& sheets) {
  std::string bytes;
  const auto stream = open([&bytes](std::string_view piece) { bytes += piece; });
  for (const Sheet& sheet : sheets) stream->add(sheet);
  stream->finish();
  return bytes;
}

}  // namespace bestiary::testing
