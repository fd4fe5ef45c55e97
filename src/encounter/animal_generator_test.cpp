/*
 * Checks generateAnimal against the built-in habitat table in two ways. Small tests and a known
 * sequence pin exact results: which habitat is used, how the skills line is built and in what
 * order the dice are drawn. A long run then draws thousands of animals for each habitat and holds
 * every one to the words and ranges allowed. For that run the helpers cut a name or skills line
 * apart from the front, one part at a time.
 */
#include "encounter/animal_generator.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/builtin_catalogue.h"
#include "encounter/habitat_encounter.h"
#include "encounter/test_encounter_fixtures.h"
#include "rules/attribute_modifier.h"
#include "text/number_text.h"

namespace bestiary {
namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  // compare stops at the end of the text, so a text shorter than the prefix simply does not match.
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Removes the first prefix of the list the text starts with; false if none.
bool consumeOneOf(std::string& text, const std::vector<std::string>& prefixes) {
  // The first match wins, so an empty prefix has to stand last in its list: every text starts with
  // it, and any word after it would never be tried.
  for (const std::string& prefix : prefixes) {
    if (startsWith(text, prefix)) {
      // The matched part is cut off, so the next call starts at the next part. Without a match the
      // text stays whole.
      text.erase(0, prefix.size());
      return true;
    }
  }
  return false;
}

// GoogleTest makes a new fixture for each test, so each has a table of its own.
class AnimalGenerator : public ::testing::Test {
 protected:
  const HabitatTable habitats = builtinHabitatTable();
};

TEST_F(AnimalGenerator, AHabitatOutOfRangeIsReplacedOnceAndKept) {
  // The first fraction drawn picks the habitat: [0, 1/15) the first, and so on.
  struct Case {
    float entered;
    double fraction;
    float habitat;
  };
  // Fraction 0.5 gives floor(7.5) + 1 = 8, and 14.5 / 15 gives 14 + 1 = 15. The halves aim at the
  // middle of a band, where float rounding cannot tip the result into the next one. 0.5 and 15.5
  // show that the number is checked as entered, before any rounding.
  for (const Case& c : {Case{16, 0, 1}, Case{-3, 0.5, 8}, Case{0.5f, 14.5 / 15, 15}, Case{15.5f, 1.5 / 15, 2}}) {
    RandomGenerator random = testing::generatorYielding(c.fraction);
    AnimalRolls animal;
    animal.habitatNumber = c.entered;
    CreatureRecord entry0;
    generateAnimal(animal, habitats, entry0, random);
    EXPECT_EQ(animal.habitatNumber, c.habitat) << c.entered;
    // Habitats count from 1 and rows from 0, so habitat 8 is row 7.
    const std::string line = habitatSkillsLine(habitats[static_cast<std::size_t>(c.habitat) - 1]);
    EXPECT_TRUE(startsWith(entry0.skills, line + "  *  Social : ")) << entry0.skills;

    // The number is now in range, so this call must not draw a habitat again; the dice have moved
    // on, and a second pick would use another fraction.
    generateAnimal(animal, habitats, entry0, random);
    EXPECT_EQ(animal.habitatNumber, c.habitat);
    EXPECT_TRUE(startsWith(entry0.skills, line + "  *  Social : ")) << entry0.skills;
  }
}

TEST_F(AnimalGenerator, AFractionalHabitatUsesTheRoundedRowButKeepsItsNumber) {
  AnimalRolls animal;
  // Lies within 1-15, so it is not replaced; the rounding happens in the row lookup and is not
  // written back.
  animal.habitatNumber = 2.5f;
  CreatureRecord entry0;
  RandomGenerator random;
  generateAnimal(animal, habitats, entry0, random);
  EXPECT_EQ(animal.habitatNumber, 2.5f);
  EXPECT_TRUE(startsWith(entry0.skills, "Enc.: 8-  *  Habitat: Temperate Forest, Woodland  *  "))
      << entry0.skills;
}

TEST_F(AnimalGenerator, SkillsLineIsRebuiltForEveryAnimal) {
  AnimalRolls animal;
  animal.habitatNumber = 14;
  CreatureRecord entry0;
  RandomGenerator random;
  generateAnimal(animal, habitats, entry0, random);
  // The same record is used again on purpose: a line added to instead of started afresh would hold
  // "Social" twice, which the search past the first one below would find.
  generateAnimal(animal, habitats, entry0, random);
  EXPECT_TRUE(startsWith(entry0.skills, "Enc.: 8-  *  Habitat: Deep Ocean  *  Social : "));
  EXPECT_EQ(entry0.skills.find("Social", entry0.skills.find("Social") + 1), std::string::npos);
}

// A sequence worked out independently of this code, one fraction at a time:
// it pins the order in which the rolls draw.
TEST_F(AnimalGenerator, KnownSequenceFromOneState) {
  struct Expected {
    const char* name;
    const char* social;
    float hitPointsMax;
    float dexterity;
    float move;
    const char* reach;
  };
  // Runs a list of animals from one fixed state. Dice, rolls and record carry over from animal to
  // animal, so one draw too many or too few also upsets the animals after it.
  const auto check = [&](float entered, const std::vector<Expected>& animals,
                         const char* habitat) {
    RandomGenerator random;
    random.setState(0x13579B);
    AnimalRolls animal;
    animal.habitatNumber = entered;
    CreatureRecord entry0;
    for (const Expected& expected : animals) {
      generateAnimal(animal, habitats, entry0, random);
      EXPECT_EQ(entry0.name, expected.name);
      EXPECT_EQ(entry0.skills, std::string(habitat) + "  *  Social : " + expected.social);
      // Compared with a small tolerance, since these values come out of float products and
      // quotients; 11 / 1.5f is a raw dexterity of 11 divided by 1.5.
      EXPECT_FLOAT_EQ(entry0.hitPointsMax, expected.hitPointsMax);
      EXPECT_FLOAT_EQ(entry0.dexterity, expected.dexterity);
      EXPECT_EQ(entry0.move, expected.move);
      EXPECT_EQ(entry0.reach, expected.reach);
    }
  };
  // Habitat 7 is in range and costs no draw. The leading space in these names is the size word "
  // ", the one between "Small " and "Large ".
  check(7,
        {{" Grazer, robust, no weapons, fur", "small herd 8", 13.2f, 11 / 1.5f, 5, "C 7+"},
         {" Amphibian Hunter, very robust, sharp teeth, skin with mucous", "solitary", 14.4f, 8,
          10, "C 6+"},
         {" Chaser, very flimsy, small claws, very thin fur", "solitary", 9.6f, 8, 8, "C 6+"}},
        "Enc.: 6-  *  Habitat: Wetlands, Swamp");
  // 16 is out of range, so the first fraction goes to picking the habitat and the animals differ
  // from those above. Both carry the same habitat line, as the pick is kept.
  check(16,
        {{" Amphibian Grazer, robust, no weapons, scales", "Hive 10", 13.2f, 10 / 1.5f, 5,
          "C 8+"},
         {"Small Swimming Pouncer, very robust, small claws, skin with mucous", "solitary", 9.6f,
          11 / 1.5f, 4, "C 7+"}},
        "Enc.: 6-  *  Habitat: Ocean Bottom");
}

// Ten thousand animals for every habitat: every field within what the tables
// allow and every name built only from the tables' words.
TEST_F(AnimalGenerator, EveryAnimalOfEveryHabitatIsWellFormed) {
  // Only one of these starts with a space, so a name beginning with one can match no other size.
  const std::vector<std::string> sizeWords = {"Tiny ",  "Very small ", "Small ",     " ",
                                              "Large ", "Very large ", "Gigantic ", "Monstrous "};
  // The empty word stands for a name without a movement word, and comes last so that the others
  // are tried first.
  const std::vector<std::string> movementWords = {"Amphibian ", "Flying ", "Swimming ",
                                                  "Triphibian ", ""};
  const std::vector<std::string> subtypes = {"Filter",  "Browser", "Grazer",    "Gatherer",
                                             "Eater",   "Hunter",  "Trapper",   "Pouncer",
                                             "Herder",  "Scavenger", "Chaser"};
  // Again the empty word comes last: a name may go from the subtype straight to the weapon.
  const std::vector<std::string> builds = {", very flimsy", ", flimsy", ", robust",
                                           ", very robust", ""};
  const std::vector<std::string> weapons = {", big horns",    ", Tusks",        ", Spear",
                                            ", smashing Tai", ", butting horn", ", Horns",
                                            ", blunt teeth",  ", no weapons",   ", sharp teeth",
                                            ", small claws",  ", Fangs",        ", large claws",
                                            ", smashing tai"};
  // A set, matched whole and not by prefix: the skin ends the name, and "skin" is also the start
  // of "skin with mucous".
  const std::set<std::string> skins = {
      "oily feathers", "skin with mucous", "downy feathers", "skin",          "very thin fur",
      "feathers",      "scales",           "fur",            "thick fur",     "heavy scales",
      "spiny fur (Quills)", "Carapace",    "Armor plates",   "thick armor plates",
      "armored shell"};
  // Whole numbers of this size are exact in a float, so looking them up by equality works.
  const std::set<float> weightMaxima = {1,     3,     5,     9,     18,    36,    75,
                                        150,   300,   600,   1200,  2400,  4800,  9000,
                                        18000, 27000, 36000, 45000, 54000, 63000, 72000};
  // An organisation and the smallest and largest count it may have, both included. The word ends
  // in a space, so what follows it is the number alone.
  struct SocialBand {
    std::string word;
    int low, high;
  };
  const std::vector<SocialBand> socialBands = {{"pair bonding ", 1, 3}, {"small group ", 1, 5},
                                               {"large group ", 3, 8},  {"small herd ", 3, 18},
                                               {"large herd ", 6, 41},  {"Hive ", 8, 55}};

  // One generator serves all the habitats, each going on from the dice the one before left.
  RandomGenerator random;
  random.setState(0x0C0FFE);
  for (int number = 1; number <= kHabitatCount; ++number) {
    const bool cold = number == 3 || number == 6 || number == 9 || number == 10;
    const bool ocean = number > 13;
    // Habitats 7, 11, 12 and 13 are neither land nor ocean here, so their animals' movement letter
    // is not checked.
    const bool land = !ocean && number != 7 && number != 11 && number != 12 && number != 13;
    AnimalRolls animal;
    animal.habitatNumber = static_cast<float>(number);
    CreatureRecord entry0;
    for (int i = 0; i < 10000; ++i) {
      generateAnimal(animal, habitats, entry0, random);
      // Adds the animal's name and skills to any failure reported in this round, which is
      // otherwise hard to tell from the thousands of others.
      SCOPED_TRACE(entry0.name + " / " + entry0.skills);
      ASSERT_EQ(animal.habitatNumber, static_cast<float>(number));

      // Skills: habitat line, then the social organisation.
      std::string social = entry0.skills;
      // Used with a single prefix to cut the habitat part off; what remains is the organisation,
      // such as "small herd 8".
      ASSERT_TRUE(consumeOneOf(social, {habitatSkillsLine(habitats[number - 1]) +
                                        "  *  Social : "}));
      if (social != "solitary") {
        bool matched = false;
        for (const SocialBand& band : socialBands) {
          if (!startsWith(social, band.word)) continue;
          const int count = std::stoi(social.substr(band.word.size()));
          EXPECT_GE(count, band.low);
          EXPECT_LE(count, band.high);
          // stoi stops at the first character that is no digit, so "8x" would read as 8; putting
          // the text together again shows that nothing trails the number.
          EXPECT_EQ(social, band.word + std::to_string(count));
          matched = true;
        }
        ASSERT_TRUE(matched);
      }

      // Name: size, movement, subtype, build, weapon, skin.
      std::string name = entry0.name;
      // "Small Swimming Pouncer, very robust, small claws, skin with mucous" loses "Small ",
      // "Swimming ", "Pouncer", ", very robust" and ", small claws" in turn, which leaves ", skin
      // with mucous". Each step needs the one before, hence ASSERT and not EXPECT.
      ASSERT_TRUE(consumeOneOf(name, sizeWords));
      ASSERT_TRUE(consumeOneOf(name, movementWords));
      ASSERT_TRUE(consumeOneOf(name, subtypes));
      ASSERT_TRUE(consumeOneOf(name, builds));
      ASSERT_TRUE(consumeOneOf(name, weapons));
      ASSERT_TRUE(startsWith(name, ", "));
      const std::string skin = name.substr(2);
      ASSERT_TRUE(skins.contains(skin));
      if (cold) {  // the thick skins are always fur there
        EXPECT_NE(skin, "heavy scales");
        EXPECT_NE(skin, "spiny fur (Quills)");
      }
      if (ocean) {
        EXPECT_NE(animal.movementLetter, "");
      }
      if (land) {
        EXPECT_TRUE(animal.movementLetter == "" || animal.movementLetter == "F");
      }
      // Carnivores must have a weapon, and so must hunters of whatever type.
      if (animal.type == AnimalType::carnivore || animal.subtype == AnimalSubtype::hunter) {
        EXPECT_NE(entry0.attackName, "no weapons");
      }
      // The name must hold the very weapon of the attack. The 2 counts the comma and space: "no
      // weapons" has 10 characters, so 12 are compared. If it is not in the name, substr throws
      // and the test fails.
      EXPECT_EQ(", " + entry0.attackName, entry0.name.substr(entry0.name.find(", " + entry0.attackName),
                                                             entry0.attackName.size() + 2));

      // Numbers.
      ASSERT_TRUE(weightMaxima.contains(entry0.weightMax));
      // Worked out in double and rounded to float once, the same way as expected of the generator,
      // so exact equality can be asked: 75 gives 60.
      EXPECT_EQ(entry0.weight, static_cast<float>(static_cast<double>(entry0.weightMax) * 0.8));
      // The roots are about 3.87 and 95.66; their whole parts are the two bounds.
      EXPECT_GE(entry0.strengthMax, 3);   // root of 1 x 15
      EXPECT_LE(entry0.strengthMax, 95);  // root of 610 x 15
      // A top of 15 gives 15 x 0.8 / 1.5 = 8.
      EXPECT_EQ(entry0.strength,
                static_cast<float>(static_cast<double>(entry0.strengthMax) * 0.8 / 1.5));
      // From 4 to 40.8, with a little room for float rounding at both ends.
      EXPECT_GE(entry0.hitPointsMax, 5 * 0.8f - 0.001f);
      EXPECT_LE(entry0.hitPointsMax, 34 * 1.2f + 0.001f);
      // Strictly below the top, so every animal has a range to be rolled in.
      EXPECT_LT(entry0.strength, entry0.strengthMax);
      EXPECT_LT(entry0.hitPoints, entry0.hitPointsMax);
      EXPECT_EQ(entry0.strengthMin, entry0.strength);
      EXPECT_EQ(entry0.hitPointsMin, entry0.hitPoints);
      EXPECT_EQ(entry0.weightMin, entry0.weight);
      EXPECT_GE(entry0.health, 13);
      EXPECT_LE(entry0.health, 17);
      EXPECT_GE(entry0.intelligence, 2);
      EXPECT_LE(entry0.intelligence, 5);
      EXPECT_GE(entry0.dexterityRaw, 8);
      EXPECT_LE(entry0.dexterityRaw, 15);
      // A raw 12 becomes 8.
      EXPECT_EQ(entry0.dexterity, entry0.dexterityRaw / 1.5f);
      EXPECT_GE(entry0.meleeLevel, 0);
      EXPECT_LE(entry0.meleeLevel, 4);  // dexterity 15 at most
      EXPECT_GE(entry0.armour, 0);
      EXPECT_LE(entry0.armour, 5);
      EXPECT_EQ(entry0.legs, 4);
      EXPECT_GE(entry0.move, 1);
      EXPECT_TRUE(entry0.damageType == "imp" || entry0.damageType == "cru" ||
                  entry0.damageType == "cut");
      // Level 1 with a modifier of 0 gives 7. numberToText puts a space before it, so the reach
      // reads "C 7+" or "C,1 7+".
      const float toHit = 8 - entry0.meleeLevel - attributeModifier(entry0.dexterity);
      const std::string toHitText = numberToText(toHit) + "+";
      EXPECT_TRUE(entry0.reach == "C" + toHitText || entry0.reach == "C,1" + toHitText)
          << entry0.reach;
      EXPECT_GE(entry0.damageDice, 1);
    }
  }
}

}  // namespace
}  // namespace bestiary
