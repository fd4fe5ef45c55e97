/*
 * Checks the loading and rolling of creatures by writing catalogue records as text, loading them
 * through a reader and comparing the table entries with worked numbers. A row starts from
 * defaults, is changed where a test needs it, is joined with others and a terminator, and is
 * loaded into a table that comes with its own random generator. Loading may already roll a
 * creature, so tests of the conversion look at the ends of the ranges, while tests of the roll fix
 * the generator's state or pass the fraction themselves. The last group loads sets of the built-in
 * catalogue and picks creatures out by name.
 */
#include "catalogue/creature_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/builtin_catalogue.h"
#include "rules/creature_damage.h"
#include "sources/random.h"

namespace bestiary {
namespace {

// One catalogue record, item by item, in the catalogue's syntax; the defaults
// describe a plain four-legged animal.
struct Row {
  std::string name = "Plain";
  // Low and high end share one string: text() writes it without quotes, so its comma separates two
  // items. hitPoints, dodgeAndDefence, damage and weight work the same way.
  std::string strength = "15,18";
  std::string dexterity = "12";
  std::string intelligence = "4";
  std::string health = "12";
  std::string hitPoints = "12,15";
  std::string move = "8";
  std::string dodgeAndDefence = "6,1";
  std::string armour = "1";
  std::string damage = "1,0";
  std::string damageType = "cut";
  // Written in quotes, so a reach such as "C,1" stays one item despite its comma.
  std::string reach = "C";
  std::string size = "2";
  // Pounds, unless the name starts with "AR", when the loader takes them as kilograms. The two
  // ends differ, so a default row is rolled on loading.
  std::string weight = "100,200";
  std::string legs = "4";
  std::string attackName = "1";
  std::string massFactor = "1";
  // Left empty, it makes the loader put in the default skills for the dexterity.
  std::string skills;

  // Writes 25 items in the order in which readRecord takes them, the last two (abilities and
  // description) empty. The closing comma lets the next record follow directly. One item too many
  // or too few would shift everything read after it.
  std::string text() const {
    return "\"" + name + "\"," + strength + "," + dexterity + "," + intelligence + "," + health +
           "," + hitPoints + "," + move + "," + dodgeAndDefence + "," + armour + "," + damage +
           ",\"" + damageType + "\",\"" + reach + "\"," + size + "," + weight + "," + legs +
           ",\"" + attackName + "\"," + massFactor + ",\"" + skills + "\",\"\",\"\",";
  }
};

// Both weights are 0, so loading the terminator draws no random fraction. Tests that compare
// generator states after a whole set depend on this.
const std::string kTerminator =
    "\"XXX\",0,0,0,0,0,0,0,0,0,0,0,0,0,\"   \",\"     \",0,0,0,0,2,1,\"\",\"\",\"\",";

// Strength and hit points are zero so that the loader derives them from the weight, given here in
// kilograms. The move of 5 has no effect on the result: for a race row it is replaced by a value
// from health, dexterity and massFactor.
Row race(std::string name, std::string weight, std::string massFactor) {
  Row r;
  r.name = std::move(name);
  r.strength = "0,0";
  r.dexterity = "10";
  r.intelligence = "10";
  r.health = "10";
  r.hitPoints = "0,0";
  r.move = "5";
  r.dodgeAndDefence = "0,0";
  r.armour = "0";
  r.damage = "0,0";
  r.damageType = "cru";
  r.reach = "C";
  r.size = "1";
  r.weight = std::move(weight);
  r.legs = "2";
  r.attackName = "Melee";
  r.massFactor = std::move(massFactor);
  return r;
}

Row blue() { return race("AR-Blue", "50,60", "1"); }

Row allosaurus() {
  Row r;
  r.name = "Allosaurus";
  r.strength = "75,100";
  r.dexterity = "14";
  r.intelligence = "3";
  r.health = "14";
  r.hitPoints = "40,50";
  r.move = "11";
  r.dodgeAndDefence = "7,2";
  r.armour = "2";
  r.damage = "4,0";
  r.damageType = "imp";
  r.reach = "C,1";
  r.size = "12";
  r.weight = "2000,10000";
  r.legs = "2";
  return r;
}

// Strength 1 becomes 0.67 on the sheet's scale and floors to 0, which makes the loader derive it
// from the weight. Hit points of 2 become 1.33 and floor to 1, so they survive; a test that wants
// them derived has to lower them.
Row tiny(std::string name, std::string weight, std::string legs) {
  Row r;
  r.name = std::move(name);
  r.strength = "1,2";
  r.dexterity = "13";
  r.hitPoints = "2,2";
  r.weight = std::move(weight);
  r.legs = std::move(legs);
  return r;
}

// Passing another text for after puts further records behind the rows, or nothing at all, so that
// a test can see where the reader stops.
std::string setText(const std::vector<Row>& rows, const std::string& after = kTerminator) {
  std::string text;
  for (const Row& r : rows) text += r.text();
  return text + after;
}

// A loaded set with everything the loader touched.
struct Loaded {
  CreatureTable table;
  RandomGenerator random;
  std::vector<std::string> names;
};

void load(Loaded& loaded, const std::string& text) {
  CatalogueReader reader(text);
  loaded.names = loadCreatureSet(reader, loaded.table, loaded.random);
}

// Loads a set of one row and returns its entry.
CreatureRecord loadOne(const Row& row) {
  // The generator keeps its initial state here, so for a row with a weight range the rolled
  // strength, hit points and weight depend on that state. Compare the Min and Max fields instead,
  // which a roll leaves alone.
  Loaded loaded;
  load(loaded, setText({row}));
  // Returned as a copy, because the table ends with this function.
  return loaded.table.at(1);
}

TEST(LoadCreatureSet, RaceRowDerivesEverythingFromItsWeightInKilograms) {
  const CreatureRecord c = loadOne(blue());
  EXPECT_EQ(c.name, "Blue");
  EXPECT_TRUE(c.isRace);
  EXPECT_NEAR(c.weightMin, 110.86f, 0.005f);
  EXPECT_NEAR(c.weightMax, 133.04f, 0.005f);
  EXPECT_NEAR(c.strengthMin, 6.0753f, 0.00005f);
  EXPECT_NEAR(c.strengthMax, 7.2904f, 0.00005f);
  EXPECT_NEAR(c.hitPointsMin, 7.6130f, 0.00005f);
  EXPECT_NEAR(c.hitPointsMax, 9.1356f, 0.00005f);
  EXPECT_NEAR(c.move, 3.1667f, 0.00005f);
  EXPECT_NEAR(c.health, 6.6667f, 0.00005f);
  EXPECT_EQ(c.dexterity, 6);
  EXPECT_EQ(c.intelligence, 7);  // 6.67
  EXPECT_EQ(c.meleeLevel, 0);
  EXPECT_EQ(c.skills, "Acrobatics-2, Stealth-2, Tracking-2, Melee-0");
  EXPECT_EQ(c.reach, "C 8+");
}

// The low ends are floored before the root rule and the high ends are not: strength 75 and 100
// enter it as 50 and 66.67, hit points 40 and 50 as 26 and 33.33.
TEST(LoadCreatureSet, AnimalRowTakesTheRootRule) {
  const CreatureRecord c = loadOne(allosaurus());
  EXPECT_EQ(c.name, "Allosaurus");
  EXPECT_FALSE(c.isRace);
  EXPECT_EQ(c.strengthMin, 27);
  EXPECT_EQ(c.strengthMax, 31);
  EXPECT_EQ(c.hitPointsMin, 19);
  EXPECT_EQ(c.hitPointsMax, 22);
  EXPECT_EQ(c.dexterity, 9);
  EXPECT_EQ(c.dexterityRaw, 14);
  EXPECT_EQ(c.intelligence, 2);
  EXPECT_EQ(c.move, 8);  // 11 x 0.8, floored
  EXPECT_EQ(c.meleeLevel, 4);
  EXPECT_NEAR(c.armour, 1.3333f, 0.00005f);
  EXPECT_EQ(c.weightMin, 2000);
  EXPECT_EQ(c.weightMax, 10000);
  EXPECT_EQ(c.skills, "Acrobatics-4, Stealth-4, Tracking-4, Melee-4");
  EXPECT_EQ(c.reach, "C,1 3+");  // 8 - 4 - 1
}

// One fraction is drawn for each creature, in table order, and shared by its strength and hit
// points. A second generator started from the same state replays the draws; equal states at the
// end show that nothing else, the terminator included, drew a number.
TEST(LoadCreatureSet, EachRowWithAWeightRangeIsRolledInOrder) {
  Loaded loaded;
  loaded.random.setState(0x58E500);
  load(loaded, setText({blue(), allosaurus()}));

  RandomGenerator replay;
  replay.setState(0x58E500);
  const float blueFraction = replay.nextRandom();
  const float allosaurusFraction = replay.nextRandom();
  EXPECT_EQ(loaded.random.state(), replay.state());

  const CreatureRecord& b = loaded.table.at(1);
  EXPECT_EQ(b.strength, b.strengthMin + blueFraction * (b.strengthMax + 1 - b.strengthMin) - 1);
  const CreatureRecord& a = loaded.table.at(2);
  EXPECT_EQ(a.strength, 27 + allosaurusFraction * (31 + 1 - 27) - 1);
  EXPECT_EQ(a.hitPoints, 19 + allosaurusFraction * (22 + 1 - 19) - 1);
  EXPECT_NE(a.weight, a.weightMin);
  // Rolled damage replaces the catalogue's columns.
  CreatureRecord expected = a;
  // Working out the damage again from the rolled strength has to give what loading stored, not the
  // 4 and 0 of the row.
  creatureDamage(expected);
  EXPECT_EQ(a.damageDice, expected.damageDice);
  EXPECT_EQ(a.damageAdds, expected.damageAdds);
}


// The cap is applied before strength is derived from weight, so it does not touch the derived
// value. Here 2100 kg x 4.1 gives about 60.27, and the weight ratio 2390 / 2100 lifts the high end
// to 68.598. Swapping the two steps would cut it to 68.
TEST(LoadCreatureSet, RaceStrengthEscapesTheRootRuleCap) {
  Row uleb = race("AR-ULEB (Bestie)", "2100,2390", "4.1");
  uleb.dexterity = "18";
  const CreatureRecord c = loadOne(uleb);
  EXPECT_EQ(c.name, "ULEB (Bestie)");
  EXPECT_NEAR(c.strengthMax, 68.598f, 0.0005f);
  EXPECT_EQ(c.meleeLevel, 6);
}

TEST(LoadCreatureSet, RootRuleMultipliesInSinglePrecision) {
  // 10 / 1.5 x 15 rounds to exactly 100 as a single; in double it stays below.
  Row row;
  row.strength = "10,40";
  row.hitPoints = "8,10";
  const CreatureRecord c = loadOne(row);
  EXPECT_EQ(c.strengthMin, 9);
  EXPECT_EQ(c.strengthMax, 20);
  EXPECT_EQ(c.hitPointsMin, 8);
  EXPECT_EQ(c.hitPointsMax, 10);
}

// The cap is triggered by the high end but sets both: the low end becomes 68 / 1.1 whatever it was
// before.
TEST(LoadCreatureSet, RootRuleCapsAtSixtyEight) {
  Row bronto;
  bronto.strength = "300,500";
  bronto.hitPoints = "300,500";
  const CreatureRecord c = loadOne(bronto);
  EXPECT_EQ(c.strengthMax, 68);
  EXPECT_EQ(c.strengthMin, static_cast<float>(68.0 / 1.1));
  EXPECT_NEAR(c.strengthMin, 61.818f, 0.0005f);
  EXPECT_EQ(c.hitPointsMax, 68);
  EXPECT_EQ(c.hitPointsMin, static_cast<float>(68.0 / 1.1));
}

// A missing maximum is 25 % above the minimum after the root rule. For strength it is rounded with
// halves going to the even number, hence 12.5 to 12 but 17.5 to 18; for hit points it keeps its
// fraction.
TEST(LoadCreatureSet, MissingMaximaAreDerivedFromTheMinima) {
  Row row;
  row.strength = "12,0";   // 8 -> root 10; maximum 12.5 rounds to 12
  row.hitPoints = "12,0";  // maximum 12.5, kept
  CreatureRecord c = loadOne(row);
  EXPECT_EQ(c.strengthMin, 10);
  EXPECT_EQ(c.strengthMax, 12);
  EXPECT_EQ(c.hitPointsMin, 10);
  EXPECT_EQ(c.hitPointsMax, 12.5f);

  row.strength = "21,0";  // 14 -> root 14; maximum 17.5 rounds to 18
  c = loadOne(row);
  EXPECT_EQ(c.strengthMin, 14);
  EXPECT_EQ(c.strengthMax, 18);

  // Zero hit points pass the 25 % step as zero, so the later step fills both ends in: 14 from the
  // strength and 15.4 as its maximum.
  row.hitPoints = "0,0";  // hit points follow strength, maximum 10 % above
  c = loadOne(row);
  EXPECT_EQ(c.hitPointsMin, 14);
  EXPECT_EQ(c.hitPointsMax, static_cast<float>(14 * 1.1));
}

// One pound is a mass of about 0.451 kg, and 0.451^0.568 / 3 + 3 = 3.212. The piranha's weight
// ratio of 10 multiplies the whole result, the added 3 included, so its high end is 32.12.
TEST(LoadCreatureSet, TinyAnimalsTakeStrengthFromTheirWeight) {
  const CreatureRecord bat = loadOne(tiny("Bat", "1,1", "2"));
  EXPECT_NEAR(bat.strengthMin, 3.212f, 0.0005f);
  EXPECT_EQ(bat.strengthMax, bat.strengthMin);
  EXPECT_EQ(bat.strength, bat.strengthMin);
  EXPECT_EQ(bat.weight, 1);

  const CreatureRecord piranha = loadOne(tiny("Piranha", "1,10", "3"));
  EXPECT_NEAR(piranha.strengthMin, 3.212f, 0.0005f);
  EXPECT_NEAR(piranha.strengthMax, 32.12f, 0.005f);
}

TEST(LoadCreatureSet, HitPointsFromWeightHalveTheMassOfHeavyOrManyLeggedBodies) {
  Row row = tiny("Mouse", "10,10", "2");
  // Now hit points floor to 0 as well. They are first copied from strength, which is still 0 at
  // that moment, and only then derived from the weight; deriving strength earlier would make them
  // follow strength instead.
  row.hitPoints = "1,1";
  const float twoLegs = loadOne(row).hitPointsMin;
  EXPECT_NEAR(twoLegs, 4.1763f, 0.0005f);
  row.legs = "4";
  EXPECT_NEAR(loadOne(row).hitPointsMin, 3.7936f, 0.0005f);

  // 250 kg are 554 lb: above 500 lb the mass is halved; 200 kg are not.
  EXPECT_NEAR(loadOne(race("AR-Heavy", "250,250", "1")).hitPointsMin, 10.762f, 0.001f);
  EXPECT_NEAR(loadOne(race("AR-Light", "200,200", "1")).hitPointsMin, 13.138f, 0.001f);
}

// A row whose two weights are equal gets its damage worked out but no roll, so strength and hit
// points stay at their low ends instead of falling up to one below them.
TEST(LoadCreatureSet, SingleWeightRowsAreNotRolled) {
  Row tarasque;
  tarasque.strength = "75,75";
  tarasque.hitPoints = "100,100";
  tarasque.weight = "2000,2000";
  Loaded loaded;
  loaded.random.setState(0x123456);
  load(loaded, setText({tarasque, tiny("Bat", "1,1", "2")}));
  EXPECT_EQ(loaded.random.state(), 0x123456u);  // no fraction drawn
  const CreatureRecord& c = loaded.table.at(1);
  EXPECT_EQ(c.strength, 27);
  EXPECT_EQ(c.strengthMax, 27);
  EXPECT_EQ(c.hitPoints, c.hitPointsMin);
  // The damage still comes from the strength: 27 cutting, 1D+2.
  EXPECT_EQ(c.damageDice, 1);
  EXPECT_EQ(c.damageAdds, 2);
}

// Only the root rule is skipped; the division by 1.5 still applies. Strength 50 becomes 33.33 and
// is floored to 33, while the maximum 70 keeps its fraction as 46.667.
TEST(LoadCreatureSet, PreconvertedRowsSkipTheRootRule) {
  Row megalodon;
  megalodon.name = "G4-Megalodon";
  megalodon.strength = "50,70";
  megalodon.hitPoints = "55,65";
  const CreatureRecord c = loadOne(megalodon);
  EXPECT_EQ(c.name, "Megalodon");
  EXPECT_TRUE(c.isPreconverted);
  EXPECT_EQ(c.strengthMin, 33);
  EXPECT_NEAR(c.strengthMax, 46.667f, 0.0005f);
  EXPECT_EQ(c.hitPointsMin, 36);
  EXPECT_NEAR(c.hitPointsMax, 43.333f, 0.0005f);
}

// The loader compares just the first two characters, with case, but drops three. So "ARGONAUT"
// loses its G too, and "Ar-Wolf" stays whole.
TEST(LoadCreatureSet, PrefixesAreTwoCapitalLettersAndASeparator) {
  Row argon;
  argon.name = "ARGONAUT";  // any name starting "AR" is a race row
  Row lower;
  lower.name = "Ar-Wolf";
  Loaded loaded;
  load(loaded, setText({argon, lower}));
  EXPECT_EQ(loaded.table.at(1).name, "ONAUT");
  EXPECT_TRUE(loaded.table.at(1).isRace);
  EXPECT_EQ(loaded.table.at(2).name, "Ar-Wolf");
  EXPECT_FALSE(loaded.table.at(2).isRace);
}

// The melee level comes from the dexterity as read, the default skills from the scaled and floored
// one. That is why 11 (scaled to 7) still gets the level 2 skills while 12 (scaled to 8) gets
// level 4.
TEST(LoadCreatureSet, DexterityGivesMeleeLevelAndToHit) {
  struct Case {
    const char* dexterityRaw;
    float meleeLevel;
    // Compared with the end of the skills text, so a case may leave out the front of the list.
    const char* skillsEnd;
    // A negative to-hit number has its minus sign where the others have a space, as in "C-2+".
    const char* reach;
  };
  const Case cases[] = {
      {"1", 0, "Acrobatics-2, Stealth-2, Tracking-2, Melee-0", "C 11+"},
      {"10", 0, "Tracking-2, Melee-0", "C 8+"},
      {"11", 1, "Tracking-2, Melee-1", "C 7+"},
      {"12", 2, "Tracking-4, Melee-2", "C 6+"},
      {"13", 3, "Tracking-4, Melee-3", "C 5+"},
      {"14", 4, "Tracking-4, Melee-4", "C 3+"},
      {"15", 4, "Tracking-4, Melee-4", "C 3+"},
      {"16", 5, "Tracking-4, Melee-5", "C 2+"},
      {"17", 5, "Tracking-4, Melee-5", "C 2+"},
      {"18", 6, "Tracking-4, Melee-6", "C 0+"},
      {"27", 6, "Tracking-4, Melee-6", "C-2+"},
  };
  for (const auto& c : cases) {
    Row row;
    row.dexterity = c.dexterityRaw;
    const CreatureRecord loaded = loadOne(row);
    EXPECT_EQ(loaded.meleeLevel, c.meleeLevel) << c.dexterityRaw;
    EXPECT_TRUE(loaded.skills.ends_with(c.skillsEnd)) << c.dexterityRaw << ": " << loaded.skills;
    EXPECT_EQ(loaded.reach, c.reach) << c.dexterityRaw;
  }
}

TEST(LoadCreatureSet, CatalogueSkillsKeepTheirTextAndGainTheMeleeSkill) {
  Row row;
  row.skills = "Vision-5, Smell-4";
  row.dexterity = "16";
  EXPECT_EQ(loadOne(row).skills, "Vision-5, Smell-4, Melee-5");
}

// The items scale to 2.67, 3.33, 10.67 and 2. Unlike dexterity, intelligence is rounded and not
// floored, so 4 gives 3 and 16 gives 11.
TEST(LoadCreatureSet, IntelligenceRoundsHalfToEven) {
  const std::pair<const char*, float> cases[] = {{"4", 3}, {"5", 3}, {"16", 11}, {"3", 2}};
  for (const auto& [item, intelligence] : cases) {
    Row row;
    row.intelligence = item;
    EXPECT_EQ(loadOne(row).intelligence, intelligence) << item;
  }
}

// The derived move is (10 + 9) / 4 x 2 = 9.5. It is not floored, unlike a move taken from the
// catalogue.
TEST(LoadCreatureSet, ZeroMoveIsDerivedFromHealthAndDexterity) {
  Row row;
  row.move = "0";
  row.health = "15";      // 10
  row.dexterity = "14";   // 9
  row.massFactor = "2";
  EXPECT_EQ(loadOne(row).move, 9.5f);
  row.move = "1";  // 0.8 floors to 0 as well
  EXPECT_EQ(loadOne(row).move, 9.5f);
}

TEST(LoadCreatureSet, CountsUpToTheTerminatorAndLoadsItAfterTheSet) {
  Loaded loaded;
  loaded.table.at(0).name = "Working entry";
  Row end;
  end.name = "XXXtra";  // a terminator whatever follows its three letters
  // A further creature stands behind the terminator. It must remain unread: entry 4 stays empty
  // and the cursor ends right after the terminator's record.
  const std::string text = setText({blue(), allosaurus(), end}, allosaurus().text());
  CatalogueReader reader(text);
  loaded.names = loadCreatureSet(reader, loaded.table, loaded.random);
  EXPECT_EQ(loaded.table.creatureCount, 2);
  EXPECT_EQ(loaded.table.at(3).name, "XXXtra");
  EXPECT_EQ(loaded.table.at(4).name, "");
  EXPECT_EQ(loaded.table.at(0).name, "Working entry");
  EXPECT_EQ(reader.cursor(), setText({blue(), allosaurus(), end}, "").size());
}

// The terminator itself uses up one of the 199 records, so 198 creatures are the most a set can
// hold. One more and the count stays 0, although the entries have already been filled.
TEST(LoadCreatureSet, NoTerminatorWithin199RecordsLoadsNothing) {
  std::vector<Row> rows(199);
  Loaded loaded;
  const std::string text = setText(rows);  // the terminator is the 200th record
  CatalogueReader reader(text);
  loaded.names = loadCreatureSet(reader, loaded.table, loaded.random);
  EXPECT_EQ(loaded.table.creatureCount, 0);
  EXPECT_EQ(loaded.table.at(199).name, "Plain");
  EXPECT_EQ(reader.cursor(), text.size() - kTerminator.size());

  Loaded last;
  rows.pop_back();
  load(last, setText(rows));
  EXPECT_EQ(last.table.creatureCount, 198);
  EXPECT_EQ(last.table.at(199).name, "XXX");
}

// Names are collected before a prefix is cut off, so "AR-Blue" appears here while the table holds
// "Blue".
TEST(LoadCreatureSet, ReturnsTheNamesAsRead) {
  Loaded loaded;
  Row wolf;
  wolf.name = "Wolf";
  load(loaded, setText({blue(), wolf, allosaurus()}));
  EXPECT_EQ(loaded.names, (std::vector<std::string>{"AR-Blue", "Wolf", "Allosaurus", "XXX"}));
}

// Compares floats exactly, since equal input and equal generator states must give identical
// results. The terminator's entry lies outside count and is not compared.
void expectSameEntries(const CreatureTable& a, const CreatureTable& b, int count) {
  for (int i = 1; i <= count; ++i) {
    const CreatureRecord& x = a.at(static_cast<float>(i));
    const CreatureRecord& y = b.at(static_cast<float>(i));
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.strength, y.strength) << x.name;
    EXPECT_EQ(x.hitPoints, y.hitPoints) << x.name;
    EXPECT_EQ(x.health, y.health) << x.name;
    EXPECT_EQ(x.weight, y.weight) << x.name;
    EXPECT_EQ(x.damageDice, y.damageDice) << x.name;
    EXPECT_EQ(x.damageAdds, y.damageAdds) << x.name;
  }
}

TEST(LoadCreatureSet, SameSeedSameTable) {
  Loaded first;
  Loaded second;
  first.random.setState(0x58E500);
  second.random.setState(0x58E500);
  const std::string text = setText({blue(), allosaurus(), tiny("Piranha", "1,10", "3")});
  load(first, text);
  load(second, text);
  expectSameEntries(first.table, second.table, 3);
}

// --- rolling ---

CreatureRecord rangedCreature() {
  // Current values equal the low ends, as they do after conversion. Health 9 differs from hit
  // points 8 on purpose: if they were equal, a roll would carry health along.
  return {.strength = 10,
          .strengthMax = 12,
          .strengthMin = 10,
          .health = 9,
          .hitPoints = 8,
          .hitPointsMax = 11,
          .hitPointsMin = 8,
          .damageType = "cut",
          .weight = 100,
          .weightMax = 129,
          .weightMin = 100,
          .attackName = "1"};
}

TEST(RollCreature, OneFractionMovesStrengthHitPointsAndWeightTogether) {
  CreatureRecord c = rangedCreature();
  rollCreatureWith(c, 0.5f);
  EXPECT_EQ(c.strength, 10.5f);   // 10 + 0.5 x 3 - 1
  EXPECT_EQ(c.hitPoints, 9);      // 8 + 0.5 x 4 - 1
  EXPECT_EQ(c.health, 9);         // differed before, untouched
  EXPECT_EQ(c.weight, 120);       // 115 / 10 = 11.5 rounds to 12
  EXPECT_EQ(c.damageDice, 1);     // 10.5 rounds to 10: 1D-2
  EXPECT_EQ(c.damageAdds, -2);

  // Each roll starts from the Min fields and not from the last result, so the same creature can be
  // rolled again with a changed range.
  c.weightMax = 109;  // 105 / 10 = 10.5 rounds to 10
  rollCreatureWith(c, 0.5f);
  EXPECT_EQ(c.weight, 100);

  // The first roll brought hit points to 9, equal to health, so health has followed them since and
  // goes to 7 here as well.
  rollCreatureWith(c, 0);
  EXPECT_EQ(c.strength, 9);  // one below the minimum
  EXPECT_EQ(c.hitPoints, 7);
}

// The comparison with health is made before the new hit points are stored: 8 + 0.75 x 4 - 1 = 10
// is then written to both.
TEST(RollCreature, HealthFollowsHitPointsWhenTheyWereEqual) {
  CreatureRecord c = rangedCreature();
  c.health = c.hitPoints;
  rollCreatureWith(c, 0.75f);
  EXPECT_EQ(c.hitPoints, 10);
  EXPECT_EQ(c.health, 10);
}

// The current weight decides, not the range: at 5 it stays put although the range goes up to 150.
// From 5.5 it is rolled: 5 + 0.99 x 146 = 149.54, which rounds to 150 in steps of ten.
TEST(RollCreature, WeightsOfFivePoundsOrLessStayForEver) {
  CreatureRecord c = rangedCreature();
  c.weight = 5;
  c.weightMin = 5;
  c.weightMax = 150;
  for (float r : {0.0f, 0.3f, 0.99f}) {
    rollCreatureWith(c, r);
    EXPECT_EQ(c.weight, 5);
  }
  c.weight = 5.5f;
  rollCreatureWith(c, 0.99f);
  EXPECT_EQ(c.weight, 150);
}

TEST(RollCreature, SameFractionSameResult) {
  CreatureRecord a = rangedCreature();
  CreatureRecord b = rangedCreature();
  RandomGenerator random;
  random.setState(0x888E7A);
  // Drawn from a copy, so random itself does not advance and rollCreature gets the same fraction.
  const float r = RandomGenerator(random).nextRandom();
  rollCreature(a, random);
  rollCreatureWith(b, r);
  EXPECT_EQ(a.strength, b.strength);
  EXPECT_EQ(a.hitPoints, b.hitPoints);
  EXPECT_EQ(a.weight, b.weight);
  rollCreatureWith(b, r);
  EXPECT_EQ(a.strength, b.strength);
  EXPECT_EQ(a.weight, b.weight);
}

// --- the built-in catalogue ---

struct BuiltinSet {
  Loaded loaded;
  explicit BuiltinSet(int set) {
    // The reader spans the whole catalogue, so it has to be moved to the set's first record before
    // loading.
    CatalogueReader reader(builtinCatalogue());
    reader.seekCatalogue(creatureSetOffset(set));
    loaded.names = loadCreatureSet(reader, loaded.table, loaded.random);
  }
  // Finds the first entry with exactly this name, prefix removed and trailing blanks included. The
  // result refers into this object's table, so it must not be used after the object is gone. An
  // unknown name fails the test and yields entry 0, which lets the test run on.
  const CreatureRecord& named(const std::string& name) const {
    for (int i = 1; i <= loaded.table.creatureCount; ++i) {
      if (loaded.table.at(static_cast<float>(i)).name == name) return loaded.table.at(i);
    }
    ADD_FAILURE() << "no " << name;
    return loaded.table.at(0);
  }
};

TEST(BuiltinCreatureSets, LoadTheirCountsWithoutPrefixes) {
  const struct {
    int set;
    float count;
    const char* first;
    const char* last;
  } sets[] = {
      {1, 19, "Blue", "ULEB (Bestie)"},   {2, 17, "Allosaurus", "Velocitaptor"},
      {3, 46, "Alligator", "Wolverine"},  {4, 13, "Andrewsarchus", "Wolverine, Ice Age"},
      {5, 11, "Dragon, Hatchling", "Unicorn"}, {6, 4, "Green Koko", "Steppe Tiger"},
  };
  for (const auto& s : sets) {
    const BuiltinSet loaded(s.set);
    const CreatureTable& table = loaded.loaded.table;
    EXPECT_EQ(table.creatureCount, s.count) << s.set;
    EXPECT_EQ(table.at(1).name, s.first) << s.set;
    EXPECT_EQ(table.at(s.count).name, s.last) << s.set;
    EXPECT_EQ(table.at(s.count + 1).name, "XXX") << s.set;
  }
  EXPECT_TRUE(BuiltinSet(4).named("Megalodon").isPreconverted);
  EXPECT_EQ(BuiltinSet(3).loaded.table.at(27).name, "Heavy Warhorse ");
}

TEST(BuiltinCreatureSets, PerryRhodanRaces) {
  const BuiltinSet set(1);
  const CreatureRecord& blue = set.named("Blue");
  EXPECT_NEAR(blue.weightMin, 110.86f, 0.005f);
  EXPECT_NEAR(blue.strengthMax, 7.2904f, 0.00005f);
  EXPECT_EQ(blue.reach, "C 8+");
  EXPECT_NEAR(set.named("ULEB (Bestie)").strengthMax, 68.598f, 0.0005f);
  EXPECT_EQ(set.named("Epsaler").reach, "C, 5+");
}

TEST(BuiltinCreatureSets, Dinosaurs) {
  const BuiltinSet set(2);
  const CreatureRecord& allosaurus = set.named("Allosaurus");
  EXPECT_EQ(allosaurus.strengthMin, 27);
  EXPECT_EQ(allosaurus.strengthMax, 31);
  EXPECT_EQ(allosaurus.hitPointsMin, 19);
  EXPECT_EQ(allosaurus.hitPointsMax, 22);
  EXPECT_EQ(allosaurus.dexterity, 9);
  EXPECT_EQ(allosaurus.move, 8);
  EXPECT_EQ(allosaurus.meleeLevel, 4);
  // A roll of the range 27 to 31 is 27 + r x 5 - 1, so it runs from 26 to just below 31.
  EXPECT_GE(allosaurus.strength, 26);
  EXPECT_LT(allosaurus.strength, 31);
  const CreatureRecord& bronto = set.named("Brontosaurus");
  EXPECT_EQ(bronto.strengthMax, 68);
  EXPECT_NEAR(bronto.strengthMin, 61.818f, 0.0005f);
  EXPECT_EQ(bronto.reach, "1-8 8+");
  EXPECT_EQ(set.named("Deinonychus").skills, "Vision-5, Smell-4, Hearing-4, Stealth-4, Melee-5");
}

TEST(BuiltinCreatureSets, EarthAnimals) {
  const BuiltinSet set(3);
  const CreatureRecord& bat = set.named("Bat");
  EXPECT_NEAR(bat.strength, 3.212f, 0.0005f);
  EXPECT_EQ(bat.strengthMax, bat.strength);
  EXPECT_EQ(bat.weight, 1);
  const CreatureRecord& piranha = set.named("Piranha");
  EXPECT_NEAR(piranha.strengthMin, 3.212f, 0.0005f);
  EXPECT_NEAR(piranha.strengthMax, 32.12f, 0.005f);
  // A weight of 5 is not above the limit for rolling, so it is the same whatever the generator
  // gives.
  EXPECT_EQ(set.named("Dog").weight, 5);
  // Its empty damage-adds item reads as 0 and shifts nothing after it.
  const CreatureRecord& puma = set.named("Puma");
  EXPECT_EQ(puma.weightMax, 250);
  EXPECT_EQ(puma.attackName, "Teeth");
}

TEST(BuiltinCreatureSets, PrehistoricAndMythicalAnimals) {
  const BuiltinSet prehistoric(4);
  const CreatureRecord& megalodon = prehistoric.named("Megalodon");
  EXPECT_EQ(megalodon.strengthMin, 33);
  EXPECT_NEAR(megalodon.strengthMax, 46.667f, 0.0005f);
  const BuiltinSet mythical(5);
  const CreatureRecord& tarasque = mythical.named("Tarasque");
  // A rolled strength stays below its maximum, so equality shows that this creature was loaded
  // without a roll.
  EXPECT_EQ(tarasque.strength, tarasque.strengthMax);
  EXPECT_EQ(tarasque.weight, 2000);
}

}  // namespace
}  // namespace bestiary
