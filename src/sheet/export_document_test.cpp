#include "sheet/export_document.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <string>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "encounter/animal_sequence.h"
#include "sheet/creature_sheet.h"
#include "sheet/description_box.h"
#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_output.h"
#include "sources/catalogue_reader.h"
#include "sources/random.h"
#include "text/cp437.h"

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

// The document's pieces are written in place; they are the bytes the
// sections print piece by piece. The text export is the document's bytes
// read as code page 437 with each CR LF one LF, written from the layouts'
// UTF-8 copies.
void expectDocumentAsPrintedAndTextAsItsUtf8(const Sheet& sheet) {
  std::string document;
  appendExportDocument(document, sheet);
  testing::FileCatcher printed;
  printCreatureSheet(printed, sheet);
  EXPECT_TRUE(document.starts_with(printed.bytes)) << sheet.title;
  std::string expected;
  appendUtf8LinesOf(expected, document);
  std::string text = "kept";
  appendExportText(text, sheet);
  EXPECT_EQ(text, "kept" + expected) << sheet.title;
}

TEST(ExportText, IsTheDocumentInUtf8ForEveryCatalogueCreatureAndManyAnimals) {
  for (int set = 1; set <= 6; ++set) {
    RandomGenerator random;
    random.seedFromNumber(static_cast<std::uint16_t>(set * 7));
    CatalogueReader reader(builtinCatalogue());
    reader.seekCatalogue(creatureSetOffset(set));
    CreatureTable table;
    loadCreatureSet(reader, table, random);
    for (int entry = 1; entry <= static_cast<int>(table.creatureCount); ++entry) {
      expectDocumentAsPrintedAndTextAsItsUtf8(buildSheet(table.at(entry), set == 1 ? "M" : "A"));
    }
  }
  RandomGenerator random;
  random.seedFromNumber(5);
  for (float habitat = 1; habitat <= 15; ++habitat) {
    AnimalSequence animals(builtinHabitatTable(), habitat);
    CreatureRecord animal;
    for (int i = 0; i < 100; ++i) {
      animals.next(animal, random);
      expectDocumentAsPrintedAndTextAsItsUtf8(buildSheet(animal, "A"));
    }
  }
}

// Texts of the record's own with glyphs, accents, box drawing and the bytes
// of CR LF, in every place a text is printed, and a description long enough
// to be justified.
TEST(ExportText, ConvertsTheCreaturesOwnTextsAsTheDocumentHoldsThem) {
  CreatureRecord creature = wolf(2, 12);
  creature.name = "Lo\x82we \x0D\x0A\x0D\xB3";
  creature.skills = "Sp\x81ren \x0D\x0A, Tracking";
  creature.abilities = "\x0D";
  creature.attackName = "B\x8Ess\x0A";
  creature.reach = "C,1\xFA 3+";
  creature.description = std::string(30, 'w') + " \x0D\x0A " + std::string(50, 'x') + " \x82\x0D\x0A end " +
                         std::string(90, 'y');
  expectDocumentAsPrintedAndTextAsItsUtf8(buildSheet(creature, "A"));
}

TEST(ExportText, FaultsLikeTheDocumentOnACharacterTheCodePageLacks) {
  Sheet sheet = buildSheet(wolf(0, 12), "A");
  sheet.hasTextRows = true;
  sheet.skills = "\u20AC";
  std::string bytes = "earlier sheet\r\n";
  EXPECT_THROW(appendExportDocument(bytes, sheet), std::invalid_argument);
  EXPECT_THROW(appendExportText(bytes, sheet), std::invalid_argument);
  EXPECT_EQ(bytes, "earlier sheet\r\n");
}

}  // namespace
}  // namespace bestiary
