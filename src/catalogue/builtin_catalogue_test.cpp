/*
 * Checks the built-in catalogue text against expectations written out by hand: its bytes, its
 * habitat rows, the order and layout of its creature records, and the descriptions. A small
 * splitter cuts the text into items once, and most tests address that shared list by index, 60
 * habitat items first and then records of 25. One test instead runs the catalogue reader over the
 * same text, so the quoting is also tried on code that consumes it. Three tests share one table of
 * expected names and description lengths, so a creature changed in the catalogue must be changed
 * there as well.
 */
#include "catalogue/builtin_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sources/catalogue_reader.h"
#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

// The catalogue split into its items, each with its byte offset and whether it
// was quoted; written independently of the code under test.
struct Item {
  std::size_t offset;
  // Kept apart from the value, which loses its quotes: a bare 2 and a quoted "2" both have the
  // value 2, and this flag alone tells them apart.
  bool quoted;
  std::string value;
};

// Walks the text once. A quoted item runs to the next quote, so commas inside it are data; a bare
// one runs to the next comma. From "C,1",3, come the items C,1 (quoted) and 3 (bare). Two commas
// in a row give an empty bare item, and the comma that closes the text adds no item after it.
std::vector<Item> splitItems(std::string_view text) {
  std::vector<Item> items;
  std::size_t pos = 0;
  while (pos < text.size()) {
    Item item{pos, text[pos] == '"', {}};
    std::size_t end;
    if (item.quoted) {
      const std::size_t close = text.find('"', pos + 1);
      EXPECT_NE(close, std::string_view::npos) << "unclosed quote at " << pos;
      item.value = text.substr(pos + 1, close - pos - 1);
      // Stands just past the closing quote, where the separating comma must be, so the step at the
      // end of the loop skips that comma for both kinds of item.
      end = close + 1;
      EXPECT_EQ(text.substr(end, 1), ",") << "quote not followed by a comma at " << pos;
    } else {
      end = text.find(',', pos);
      EXPECT_NE(end, std::string_view::npos) << "item without comma at " << pos;
      item.value = text.substr(pos, end - pos);
    }
    items.push_back(item);
    pos = end + 1;
  }
  return items;
}

// Fifteen rows of four items, a name and three numbers. Another habitat row would move every
// record index below.
constexpr std::size_t kHabitatItems = 60;
// Terminators are as long as creature records, so a loop can step from record to record without
// looking inside them.
constexpr std::size_t kRecordItems = 25;

// Built on first use and then shared, so references into the list stay valid for the whole run.
// The splitter's own checks report in whichever test gets here first.
const std::vector<Item>& catalogueItems() {
  static const std::vector<Item> items = splitItems(builtinCatalogue());
  return items;
}

// Needs an exact match, so an offset that lands inside an item fails. The item count returned then
// is no valid index, and a caller must test for it before indexing.
std::size_t itemIndexAt(std::uint64_t offset) {
  const auto& items = catalogueItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].offset == offset) return i;
  }
  ADD_FAILURE() << "no item starts at offset " << offset;
  return items.size();
}

// Looks at the start of item 1 alone, so a creature whose name began with XXX would be taken for
// the end of its set.
bool isTerminator(std::size_t recordStart) {
  return catalogueItems()[recordStart].value.starts_with("XXX");
}

// Index of the first item of the record with this name.
std::size_t recordNamed(std::string_view name) {
  // Whole names are compared, so a trailing blank counts and Wolverine does not match "Wolverine,
  // Ice Age". The first match wins, which needs names to be unique across all six sets.
  const auto& items = catalogueItems();
  for (std::size_t i = kHabitatItems; i < items.size(); i += kRecordItems) {
    if (items[i].value == name) return i;
  }
  ADD_FAILURE() << "no record named \"" << name << "\"";
  // Index 0 is the first habitat item, so a caller that reads up to 25 columns on after the
  // failure still stays within the 60 habitat items.
  return 0;
}

// Column numbers, 1-based as in the record layout.
std::string column(std::size_t recordStart, int number) {
  // For the first record, at index 60, column 25 is item 60 + 25 - 1 = 84.
  return catalogueItems()[recordStart + number - 1].value;
}

// The name must match to the last blank. The length counts the bytes of column 25 and is 0 for a
// creature without a description.
struct ExpectedCreature {
  std::string_view name;
  std::size_t descriptionLength;
};

// Every creature in catalogue order with the length of its description.
const std::vector<std::vector<ExpectedCreature>> kSets = {
    {
        {"AR-Blue", 0}, {"AR-Ara", 0}, {"AR-Springer", 0}, {"AR-Terraner", 0},
        {"AR-Ferrone", 0}, {"AR-Skoar", 0}, {"AR-Dumfrie", 0}, {"AR-Paddler", 0},
        {"AR-Ueberschwerer", 0}, {"AR-Maahk", 0}, {"AR-Naat", 0}, {"AR-Epsaler", 0},
        {"AR-Druuf", 0}, {"AR-Ertruser", 0}, {"AR-Oxtorner", 0}, {"AR-Pelewon", 0},
        {"AR-Haluter", 0}, {"AR-Zeitpolizist", 0}, {"AR-ULEB (Bestie)", 0},
    },
    {
        {"Allosaurus", 621}, {"Ankylosaurus", 693}, {"Brontosaurus", 1356},
        {"Ceratosaurus", 660}, {"Deinonychus", 477}, {"Giganotosaurus", 496},
        {"Kronosaurus", 223}, {"Plesiosaurus", 147}, {"Pteranodon", 319}, {"Quetzalcoatl", 651},
        {"Spinosaurus", 115}, {"Stegosaurus", 802}, {"Triceratops", 339}, {"Tylosaurus", 79},
        {"Tyrannosaurus Rex", 791}, {"Utahraptor", 117}, {"Velocitaptor", 496},
    },
    {
        {"Alligator", 536}, {"Baboon", 502}, {"Badger", 341}, {"Barracuda, Great", 747},
        {"Bat", 0}, {"Black Bear", 278}, {"Brown Bear", 338}, {"Grizzly Bear", 338},
        {"Kodiak Bear", 338}, {"Polar Bear", 329}, {"Sun Bear", 356}, {"Bison", 447},
        {"Camel", 285}, {"Caribou", 782}, {"Cattle", 0}, {"Cheetah", 531}, {"Constrictor", 0},
        {"Crocodile", 261}, {"Dingo", 165}, {"Dog", 0}, {"Donkey", 135}, {"Elephant", 283},
        {"Giraffe", 361}, {"Gorilla", 349}, {"Cavalry Horse", 0}, {"Draft Horse", 0},
        {"Heavy Warhorse ", 0}, {"Racehorse", 0}, {"Saddle Horse", 0}, {"Pony", 0},
        {"Hippopotamus", 0}, {"Human", 0}, {"Brown Hyena", 0}, {"Spotted Hyena", 0},
        {"Striped Hyena", 0}, {"Leopard", 420}, {"Lion", 1006}, {"Piranha", 329}, {"Puma", 322},
        {"Rhinoceros", 297}, {"Shark, great white", 0}, {"Shark, medium", 0}, {"Tiger", 268},
        {"Wild Boar", 317}, {"Wolf", 201}, {"Wolverine", 291},
    },
    {
        {"Andrewsarchus", 558}, {"Aurochs", 151}, {"Cave Bear", 506}, {"Cave Lion", 213},
        {"Dire Wolf", 618}, {"ELASMOTHERIUM", 190}, {"Gigantopithecus ", 242},
        {"IRISH ELK (MEGALOCEROS)", 341}, {"Mammoth", 691}, {"G4-Megalodon", 449},
        {"Smilodon (Sabertooth)", 812}, {"Woolly Rhinoceros", 0}, {"Wolverine, Ice Age", 172},
    },
    {
        {"Dragon, Hatchling", 0}, {"Dragon, Young", 0}, {"Dragon, Adolescent", 0},
        {"Dragon, Young Adult", 0}, {"Dragon, Adult", 0}, {"Dragon, Old Adult", 0},
        {"Dragon, Monstrous", 0}, {"Gryphon", 0}, {"Ravener", 0}, {"Tarasque", 0},
        {"Unicorn", 0},
    },
    {
        {"Green Koko", 0}, {"Roogie", 445}, {"Ruumet Breehr", 611}, {"Steppe Tiger", 692},
    },
};

// An optional minus, digits, and optionally a point and more digits.
bool isPlainDecimal(const std::string& text) {
  // An empty string starts at 0 and then fails for want of a digit, so a caller that allows empty
  // items must skip them itself.
  std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
  // Moves the shared position past a run of digits and tells whether there was at least one. So
  // 1.95 passes, while "5." fails in the second call and ".5" in the first.
  const auto digits = [&] {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > start;
  };
  if (!digits()) return false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!digits()) return false;
  }
  return at == text.size();
}

TEST(BuiltinCatalogue, IsPlainAsciiAndEveryLineEndsWithAComma) {
  const std::string_view text = builtinCatalogue();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), ',');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The range 32 to 126 shuts out tabs and line breaks too, so the catalogue is one unbroken run
    // of items.
    const auto byte = static_cast<unsigned char>(text[i]);
    ASSERT_TRUE(byte >= 32 && byte < 127) << "byte " << int(byte) << " at " << i;
  }
}

TEST(BuiltinCatalogue, HabitatTableComesFirst) {
  const auto& items = catalogueItems();
  EXPECT_EQ(habitatSectionOffset(), 0u);
  ASSERT_GE(items.size(), kHabitatItems);
  EXPECT_EQ(items[0].value, "Tropical Forest, Jungle");
  EXPECT_TRUE(items[0].quoted);
  // Row r starts at item 4 * (r - 1): row 5 at 16, row 15 at 56. A lost or extra item breaks the
  // pattern of one text and three numbers.
  for (std::size_t row = 0; row < 15; ++row) {
    EXPECT_TRUE(items[row * 4].quoted) << "row " << row + 1;
    for (std::size_t k = 1; k < 4; ++k) EXPECT_FALSE(items[row * 4 + k].quoted) << "row " << row + 1;
  }
  // Row 5.
  EXPECT_EQ(items[16].value, "Grassland, Savanna");
  EXPECT_EQ(items[17].value, "12");
  EXPECT_EQ(items[18].value, "4");
  EXPECT_EQ(items[19].value, "1");
  // Row 2, negative modifiers written plainly.
  EXPECT_EQ(items[6].value, "-4");
  EXPECT_EQ(items[7].value, "-3");
  EXPECT_EQ(items[56].value, "Ocean Bottom");
}

TEST(BuiltinCatalogue, EachSetOffsetStandsOnItsFirstRecord) {
  const char* firstNames[] = {"AR-Blue",           "Allosaurus", "Alligator", "Andrewsarchus",
                              "Dragon, Hatchling", "Green Koko"};
  for (int set = 1; set <= 6; ++set) {
    const std::size_t index = itemIndexAt(creatureSetOffset(set));
    // Ends the test if no item starts at the offset, because the index is then one past the end.
    ASSERT_LT(index, catalogueItems().size());
    EXPECT_EQ(catalogueItems()[index].value, firstNames[set - 1]) << "set " << set;
    // Sets start on record boundaries. Set 1 has 19 creatures and a terminator, so set 2 starts at
    // item 60 + 20 * 25 = 560, and (560 - 60) % 25 is 0.
    EXPECT_EQ((index - kHabitatItems) % kRecordItems, 0u) << "set " << set;
  }
  EXPECT_EQ(itemIndexAt(creatureSetOffset(1)), kHabitatItems);
  EXPECT_EQ(testing::faultRaisedBy([] { creatureSetOffset(0); }), fault::kIllegalFunctionCall);
  EXPECT_EQ(testing::faultRaisedBy([] { creatureSetOffset(7); }), fault::kIllegalFunctionCall);
}

// One running index passes over all records, so a gap or a stray item shows where it occurs. With
// 110 creatures and 6 terminators it ends at 60 + 116 * 25 = 2960.
TEST(BuiltinCatalogue, SetsHoldTheirCreaturesInOrderThenTheTerminator) {
  const auto& items = catalogueItems();
  ASSERT_EQ(kSets.size(), 6u);
  std::size_t index = kHabitatItems;
  for (int set = 1; set <= 6; ++set) {
    ASSERT_EQ(items[index].offset, creatureSetOffset(set)) << "set " << set;
    const auto& expected = kSets[set - 1];
    std::size_t count = 0;
    // The size test comes first so that a lost last terminator ends the loop before the list is
    // read past its end.
    while (index + kRecordItems <= items.size() && !isTerminator(index)) {
      // Has to end the test, not just record a failure, because the next line indexes the expected
      // list with count.
      ASSERT_LT(count, expected.size()) << "set " << set << " runs on at " << items[index].value;
      EXPECT_EQ(items[index].value, expected[count].name) << "set " << set << " record " << count + 1;
      ++count;
      index += kRecordItems;
    }
    EXPECT_EQ(count, expected.size()) << "set " << set;
    ASSERT_LE(index + kRecordItems, items.size());
    index += kRecordItems;  // the terminator
  }
  EXPECT_EQ(index, items.size()) << "items after the last terminator";
}

TEST(BuiltinCatalogue, RecordsHaveTwentyFiveItemsOfTheRightKinds) {
  // A missing or extra item shifts every later column, so the text/number
  // pattern catches it in the record where it happens.
  const auto& items = catalogueItems();
  const std::vector<int> textColumns = {1, 15, 16, 21, 23, 24, 25};
  for (std::size_t start = kHabitatItems; start + kRecordItems <= items.size(); start += kRecordItems) {
    // Terminators break the pattern: their column 21 is a bare 2 where a creature has a quoted
    // text.
    if (isTerminator(start)) continue;
    for (int col = 1; col <= 25; ++col) {
      const Item& item = items[start + col - 1];
      const bool text = std::find(textColumns.begin(), textColumns.end(), col) != textColumns.end();
      EXPECT_EQ(item.quoted, text) << items[start].value << " column " << col;
      // A number may be left out, as the Puma's adds are, so an empty item is not parsed.
      if (!text && !item.value.empty()) {
        EXPECT_TRUE(isPlainDecimal(item.value)) << items[start].value << " column " << col;
      }
    }
    EXPECT_EQ(column(start, 24), "") << items[start].value;
  }
}

TEST(BuiltinCatalogue, TerminatorRecordsAreExact) {
  const std::vector<std::string> expected = {"XXX", "0", "0", "0", "0", "0", "0", "0", "0",
                                             "0",   "0", "0", "0", "0", "   ", "     ", "0", "0",
                                             "0",   "0", "2", "1", "",  "",    ""};
  const auto& items = catalogueItems();
  int terminators = 0;
  for (std::size_t start = kHabitatItems; start + kRecordItems <= items.size(); start += kRecordItems) {
    if (!isTerminator(start)) continue;
    ++terminators;
    for (int col = 1; col <= 25; ++col) EXPECT_EQ(column(start, col), expected[col - 1]) << "column " << col;
    // Comparing values cannot show quoting, so two columns are checked apart: 21 is a bare 2, and
    // 23 is a pair of quotes with nothing between them.
    EXPECT_FALSE(items[start + 20].quoted);
    EXPECT_TRUE(items[start + 22].quoted);
  }
  EXPECT_EQ(terminators, 6);
}

TEST(BuiltinCatalogue, DescriptionsHaveTheirLengthAndFitTheBox) {
  for (const auto& set : kSets) {
    for (const ExpectedCreature& creature : set) {
      const std::string description = column(recordNamed(creature.name), 25);
      EXPECT_EQ(description.size(), creature.descriptionLength) << creature.name;
      std::size_t word = 0;
      std::size_t sinceBlank = 0;
      for (char c : description) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 32 && byte < 127 && c != '"') << creature.name << ": " << c;
        // Punctuation and hyphens count towards the word, and a blank sets it back to 0. The
        // cheetah's "semi-retractable" reaches the limit of 16 exactly.
        word = (c == ' ') ? 0 : word + 1;
        sinceBlank = (c == ' ') ? 0 : sinceBlank + 1;
        EXPECT_LE(word, 16u) << creature.name << ": long word in " << description;
        EXPECT_LT(sinceBlank, 77u) << creature.name;
      }
      if (!description.empty()) {
        EXPECT_NE(description.front(), ' ') << creature.name;
        EXPECT_NE(description.back(), ' ') << creature.name;
      }
    }
  }
}

TEST(BuiltinCatalogue, EverySetReadsThroughTheCatalogueReader) {
  // Items 1, 15, 16, 21, 23, 24 and 25 are taken as texts, the rest as numbers,
  // exactly as a set is loaded; any misplaced quote or malformed number faults.
  const std::vector<int> textColumns = {1, 15, 16, 21, 23, 24, 25};
  CatalogueReader reader(builtinCatalogue());
  for (int set = 1; set <= 6; ++set) {
    reader.seekCatalogue(creatureSetOffset(set));
    std::size_t records = 0;
    for (bool terminator = false; !terminator; ++records) {
      // Stops a set whose terminator is lost. In set 1 the pass with records at 19 must be the
      // terminator; one more pass would end the test.
      ASSERT_LE(records, kSets[set - 1].size()) << "set " << set;
      std::string name;
      for (int col = 1; col <= 25; ++col) {
        const bool text = std::find(textColumns.begin(), textColumns.end(), col) != textColumns.end();
        if (col == 1) {
          name = reader.readCatalogueText();
        } else if (text) {
          reader.readCatalogueText();
        } else {
          ASSERT_NO_THROW(reader.readCatalogueNumber()) << name << " column " << col;
        }
      }
      terminator = name.starts_with("XXX");
    }
    // The increment also runs after the terminator, hence one more than the creatures: 20 for set
    // 1.
    EXPECT_EQ(records, kSets[set - 1].size() + 1) << "set " << set;
  }
  EXPECT_EQ(reader.cursor(), builtinCatalogue().size());

  reader.seekCatalogue(creatureSetOffset(1));
  EXPECT_EQ(reader.readCatalogueText(), "AR-Blue");
  // Puma is record 39 of set 3; its adds are column 14.
  reader.seekCatalogue(creatureSetOffset(3));
  // 38 records of 25 items and 13 more columns make 963 items, which leaves the cursor on column
  // 14. Numbers are skipped with the text call as well, so it has to accept bare items.
  for (int skip = 0; skip < 38 * 25 + 13; ++skip) reader.readCatalogueText();
  EXPECT_EQ(reader.readCatalogueNumber(), 0.0f) << "Puma's empty adds";
}

// Compares the text of the items, not parsed values, so blanks, letter case and commas inside
// quotes all count: " Tailsweep", "teeth" and "C," must stay as they are.
TEST(BuiltinCatalogue, SpotValuesAreExact) {
  const std::size_t puma = recordNamed("Puma");
  EXPECT_EQ(column(puma, 13), "1");
  EXPECT_EQ(column(puma, 14), "");
  EXPECT_EQ(column(puma, 15), "cut");

  const std::size_t warhorse = recordNamed("Heavy Warhorse ");
  EXPECT_EQ(column(warhorse, 2), "40");
  EXPECT_EQ(column(warhorse, 21), "Trample");

  const std::size_t druuf = recordNamed("AR-Druuf");
  EXPECT_EQ(column(druuf, 16), "C,");
  EXPECT_EQ(column(druuf, 18), "900");
  EXPECT_EQ(column(druuf, 19), "1100");
  EXPECT_EQ(column(druuf, 22), "1.95");
  EXPECT_EQ(column(recordNamed("AR-Epsaler"), 16), "C,");

  const std::size_t megalodon = recordNamed("G4-Megalodon");
  EXPECT_EQ(column(megalodon, 23), "Survival (Open Ocean)-4, Smell/Taste-6, Vision, Hearing -1");
  EXPECT_EQ(column(megalodon, 20), "0");

  const std::size_t brontosaurus = recordNamed("Brontosaurus");
  EXPECT_EQ(column(brontosaurus, 16), "1-8");
  EXPECT_EQ(column(brontosaurus, 21), " Tailsweep");
  EXPECT_EQ(column(brontosaurus, 19), "72000");

  EXPECT_EQ(column(recordNamed("Ceratosaurus"), 14), "-1");
  EXPECT_EQ(column(recordNamed("Polar Bear"), 21), "teeth");
  EXPECT_EQ(column(recordNamed("Dragon, Adult"), 16), "R,C,1,2");
  EXPECT_EQ(column(recordNamed("AR-Oxtorner"), 22), "4.8");
  EXPECT_EQ(column(recordNamed("Giganotosaurus"), 23),
            "Skull has Armor 3, its clawed arms have a ST 9-10, Height 7 m");
}

}  // namespace
}  // namespace bestiary
