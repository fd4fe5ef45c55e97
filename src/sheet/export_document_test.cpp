#include "sheet/export_document.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <string>

#include "sheet/creature_sheet.h"
#include "sheet/description_box.h"
#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_output.h"

namespace bestiary {
namespace {

// A wolf shown with strength 8, dexterity 9, hit points 10 and intelligence 3
// (profile code 89A300).
CreatureRecord wolf(float armour, float move) {
  return {.name = "Wolf",
          .strength = 8,
          .dexterity = 9,
          .intelligence = 3,
          .hitPoints = 10,
          .move = move,
          .armour = armour,
          .meleeLevel = 4};
}

// What the export file holds after the sheet the file face prints.
std::string afterTheSheet(const Sheet& sheet) {
  testing::FileCatcher printed;
  printCreatureSheet(printed, sheet);
  std::string bytes;
  appendExportDocument(bytes, sheet);
  if (!bytes.starts_with(printed.bytes)) {
    ADD_FAILURE() << "the document does not start with the sheet";
    return bytes;
  }
  return bytes.substr(printed.bytes.size());
}

TEST(ExportFileName, TwoCreaturesOfOneNameGetTwoFiles) {
  std::set<std::string> taken;
  const std::vector<std::string> names = {
      distinctFileName("Wolf", ".txt", taken),   distinctFileName("Wolf", ".txt", taken),
      distinctFileName("Wolf-2", ".txt", taken), distinctFileName("Wolf", ".txt", taken),
      distinctFileName("Bear", ".txt", taken),   distinctFileName("Wolf", ".html", taken),
  };
  EXPECT_EQ(names, (std::vector<std::string>{"Wolf.txt", "Wolf-2.txt", "Wolf-2-2.txt", "Wolf-3.txt", "Bear.txt",
                                             "Wolf.html"}));
}

TEST(ExportTrailer, WolfTrailerEndsArmourAndSpeedWithABlank) {
  // The trailer's first line end is the one the attack table's bottom rule waits for.
  EXPECT_EQ(afterTheSheet(buildSheet(wolf(1.0f / 1.5f, 7), "A")),
            "\r\nCT,1\r\nWolf\r\n89A300\r\nA\r\nMelee-4\r\nArmor, 1 \r\nSpeed, 7 \r\nEND,0\r\n");
}

TEST(ExportTrailer, FractionalMoveKeepsSevenSignificantDigits) {
  EXPECT_EQ(afterTheSheet(buildSheet(wolf(0, 19.0f / 6.0f), "A")),
            "\r\nCT,1\r\nWolf\r\n89A300\r\nA\r\nMelee-4\r\nArmor, 0 \r\nSpeed, 3.166667 \r\nEND,0\r\n");
}

TEST(ExportDocument, DescriptionBoxSitsBetweenTheSheetAndTheTrailer) {
  CreatureRecord creature = wolf(0, 7);
  creature.name = "Grey wolf ";  // the trailer keeps the name as stored
  creature.description = "Hunts in packs.";
  testing::FileCatcher box;
  printDescriptionBox(box, creature.description);
  EXPECT_EQ(afterTheSheet(buildSheet(creature, "M")),
            "\r\n" + box.bytes +
                "\r\nCT,1\r\nGrey wolf \r\n89A300\r\nM\r\nMelee-4\r\nArmor, 0 \r\nSpeed, 7 \r\nEND,0\r\n");
}

TEST(ExportDocument, AppendsToWhatTheBytesHold) {
  const Sheet sheet = buildSheet(wolf(0, 7), "A");
  std::string alone;
  appendExportDocument(alone, sheet);
  std::string bytes = "earlier sheet\r\n";
  appendExportDocument(bytes, sheet);
  EXPECT_EQ(bytes, "earlier sheet\r\n" + alone);
}

}  // namespace
}  // namespace bestiary
