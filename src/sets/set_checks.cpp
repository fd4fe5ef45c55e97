#include "sets/set_checks.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "catalogue/creature_loader.h"
#include "console/catalogue_reader.h"
#include "rules/attribute_modifier.h"
#include "rules/weight.h"
#include "sets/set_columns.h"
#include "sheet/attack_table.h"
#include "sheet/description_box.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/fault.h"
#include "text/number_text.h"

namespace bestiary {

namespace {

// Column positions the checks name.
enum Column {
  kName = 0,
  kStrengthLow = 1,
  kStrengthHigh = 2,
  kDexterity = 3,
  kIntelligence = 4,
  kHealth = 5,
  kHitPointsLow = 6,
  kHitPointsHigh = 7,
  kMove = 8,
  kArmour = 11,
  kDamageType = 14,
  kReach = 15,
  kWeightLow = 17,
  kWeightHigh = 18,
  kAttack = 20,
  kMassFactor = 21,
  kSkills = 22,
  kAbilities = 23,
  kDescription = 24,
};

constexpr float kNoLimit = std::numeric_limits<float>::max();

// The range of a number column and why it ends there.
struct NumberRange {
  int column;
  float lowest;
  float highest;
  const char* valid;
};

// Without a row here a column takes any number. The derivations are in
// docs/creature-sets.md.
constexpr NumberRange kRanges[] = {
    {kStrengthLow, 0, kNoLimit, "0 or more"},
    {kStrengthHigh, 0, kNoLimit, "0 or more"},
    {kDexterity, 0, 103, "0-103 (the sheet's 68 wound marks)"},
    {kIntelligence, 0, 149, "0-149 (two digits on the sheet)"},
    {kHealth, 0, kNoLimit, "0 or more"},
    {kHitPointsLow, 0, kNoLimit, "0 or more"},
    {kHitPointsHigh, 0, kNoLimit, "0 or more"},
    {kMove, 0, 149, "0-149 (two digits for the speed of a major wound)"},
    {kArmour, 0, 102, "0-102 (the sheet's 68 wound marks)"},
    {kWeightLow, 0, 327674, "0-327674 pounds (the roll's 16-bit step)"},
    {kWeightHigh, 0, 327674, "0-327674 pounds (the roll's 16-bit step)"},
    {kMassFactor, 0, kNoLimit, "0 or more"},
};

// The longest texts: where each is printed and how much room it has there.
struct TextRoom {
  int column;
  std::size_t longest;
  const char* valid;
};

constexpr TextRoom kTextRooms[] = {
    {kAttack, 12, "at most 12 characters (the attack table's name cell)"},
    {kSkills, 69, "at most 69 characters (78 on the sheet's line, less \", Melee-N\")"},
    {kAbilities, 78, "at most 78 characters (the sheet's line)"},
};

constexpr std::size_t kLongestName = 71;
constexpr std::size_t kLongestReach = 10;
constexpr std::size_t kLongestTitle = 60;

// A cell in a message: long ones cut, so the line stays readable.
std::string inQuotes(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() > kShown) return "\"" + std::string(text.substr(0, kShown)) + "...\"";
  return "\"" + std::string(text) + "\"";
}

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// starts none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// UTF-8 to code page 437, a line break becoming one blank. Codes below 32 are
// refused: the screen acts on several of them (bell, tab, line ends, cursor moves).
std::optional<std::string> screenText(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(utf8[at]));
    if (length == 0 || at + length > utf8.size()) return "is not UTF-8 text; save the file as UTF-8";
    const std::string_view character = utf8.substr(at, length);
    at += length;
    if (character == "\n") {
      out += ' ';
      continue;
    }
    std::string code;
    try {
      code = cp437(character);
    } catch (const std::invalid_argument&) {
      if (character.size() == 1 || (static_cast<unsigned char>(character[1]) & 0xC0) != 0x80) {
        return "is not UTF-8 text; save the file as UTF-8";
      }
      return "holds " + inQuotes(character) + ", which code page 437 has not; the screen shows its characters only";
    }
    if (static_cast<unsigned char>(code[0]) < 32) {
      return "holds a control character (code " + std::to_string(static_cast<unsigned char>(code[0])) +
             "); texts hold characters of code page 437 from code 32 on";
    }
    out += code;
  }
  return std::nullopt;
}

std::optional<std::string> numberProblem(int column, std::string_view text) {
  if (text.find(',') != std::string_view::npos) {
    return inQuotes(text) + " is not a number; numbers take a decimal point, such as 1.5";
  }
  const std::string item = std::string(text) + ",";
  CatalogueReader reader(item);
  float value = 0;
  try {
    value = reader.readCatalogueNumber();
  } catch (const Fault& fault) {
    if (fault.number() == fault::kOverflow) return inQuotes(text) + " is beyond the number range; numbers are at most 3.402823E+38";
    return inQuotes(text) + " is not a number; a number such as 12, -3, 1.5 or 4.6E-3";
  }
  for (const NumberRange& range : kRanges) {
    if (range.column != column) continue;
    if (value < range.lowest || value > range.highest) {
      return inQuotes(text) + " is out of range; " + std::string(kSetColumns[column].name) + " is " + range.valid;
    }
  }
  return std::nullopt;
}

float numberIn(const std::string& item) {
  const std::string text = item + ",";
  CatalogueReader reader(text);
  return reader.readCatalogueNumber();
}

// The value as a template prints it: rounded half away from zero.
double shown(float value) { return std::round(static_cast<double>(value)); }

bool fits(float value, double lowest, double highest) {
  return std::isfinite(value) && shown(value) >= lowest && shown(value) <= highest;
}

std::string figure(float value) { return numberToText(value).substr(value < 0 ? 0 : 1); }

void add(std::vector<ColumnProblem>& problems, int column, std::string message) {
  for (const ColumnProblem& problem : problems) {
    if (problem.column == column) return;
  }
  problems.push_back({column, std::move(message)});
}

// Strength and hit points come from the weight and mass factor on a race row.
int rangeColumn(const CreatureRecord& c, int ownColumn) { return c.isRace ? kWeightHigh : ownColumn; }

// An attribute's value ("###") and its modifier ("##") on the sheet's top row.
void checkAttribute(std::vector<ColumnProblem>& problems, const CreatureRecord& c, float value, int column,
                    const char* what) {
  const float sheetValue = floorValue(value);
  if (fits(sheetValue, -99, 999) && fits(attributeModifier(value), -9, 99)) return;
  add(problems, rangeColumn(c, column),
      std::string(what) + " " + figure(value) +
          " as the rules convert it; the sheet shows a modifier of two digits, so at most 305");
}

void checkNumbers(std::vector<ColumnProblem>& problems, const CreatureRecord& c) {
  checkAttribute(problems, c, c.strength, kStrengthHigh, "the strength reaches");
  checkAttribute(problems, c, c.hitPoints, kHitPointsHigh, "the hit points reach");
  // The attack table's cells: three digits, two for three dice.
  const float damage = attackDamageTotal(c);
  const double mostDamage = c.damageDice > 2 ? 99 : 999;
  if (!fits(damage, -99, mostDamage)) {
    add(problems, c.attackName == "2" ? kAttack : rangeColumn(c, kStrengthHigh),
        "the damage of the highest roll reaches " + figure(damage) + "; the attack table shows at most " +
            figure(static_cast<float>(mostDamage)));
  }
  // Move: three digits on the sheet, and five sixths of it in two for a major wound.
  if (!fits(c.move, -99, 999) || !fits(c.move / 6.0f * 5.0f, -9, 99)) {
    add(problems, c.isRace || c.move != floorValue(c.move) ? kMassFactor : kMove,
        "the move reaches " + figure(c.move) + "; the wound grid shows five sixths of it in two digits, so at "
        "most 119");
  }
}

}  // namespace

std::optional<std::string> checkCell(int column, std::string_view utf8, std::string& item) {
  if (kSetColumns[column].type == ColumnType::number) {
    if (const auto problem = numberProblem(column, utf8)) return problem;
    item = std::string(utf8);
    return std::nullopt;
  }
  if (auto problem = screenText(utf8, item)) return problem;
  if (column == kName && item.starts_with("XXX")) {
    return inQuotes(utf8) + " begins with XXX, which ends a set; a name begins otherwise";
  }
  if (column == kDamageType && item != "cut" && item != "cru" && item != "imp") {
    return inQuotes(utf8) + " is no damage type; the types are cut, cru and imp";
  }
  for (const TextRoom& room : kTextRooms) {
    if (room.column == column && item.size() > room.longest) {
      return "has " + std::to_string(item.size()) + " characters; " + room.valid;
    }
  }
  if (column == kDescription) {
    try {
      justifiedLines(item);
    } catch (const Fault&) {
      return "needs more lines than the description box has (200); shorten it";
    }
  }
  return std::nullopt;
}

std::vector<ColumnProblem> checkRecord(const std::vector<std::string>& items, std::size_t first) {
  std::vector<ColumnProblem> problems;
  auto value = [&](int column) { return numberIn(items[first + static_cast<std::size_t>(column)]); };
  const struct {
    int low;
    int high;
    const char* what;
  } kRangePairs[] = {{kStrengthLow, kStrengthHigh, "strength_high"},
                     {kHitPointsLow, kHitPointsHigh, "hit_points_high"},
                     {kWeightLow, kWeightHigh, "weight_high"}};
  for (const auto& pair : kRangePairs) {
    if (value(pair.low) > value(pair.high)) {
      add(problems, pair.low,
          items[first + pair.low] + " is above " + pair.what + " (" + items[first + pair.high] +
              "); the low end is at most the high end");
    }
  }
  const float weight = value(kWeightLow);
  const float weightMax = value(kWeightHigh);
  if (weight == 0 && weightMax != 0) {
    add(problems, kWeightLow,
        "0 with a weight_high of " + items[first + kWeightHigh] +
            " makes an infinite ratio; weight_low is above 0, or both are 0");
  }
  // A race row gives kilograms, which the roll's 16-bit step meets as pounds.
  const bool race = items[first + kName].starts_with("AR");
  if (race && static_cast<float>(weightMax / kKilogramsPerPound) > 327674) {
    add(problems, kWeightHigh,
        items[first + kWeightHigh] + " kg is out of range; a race row's weight_high is 0-147780 kilograms "
        "(327674 pounds, the roll's 16-bit step)");
  }
  return problems;
}

std::vector<ColumnProblem> checkLoaded(const CreatureRecord& loaded) {
  std::vector<ColumnProblem> problems;
  if (loaded.name.empty()) {
    add(problems, kName, "is empty without its AR or G4 prefix; a name has 1-71 characters");
  } else if (loaded.name.size() > kLongestName) {
    add(problems, kName,
        "has " + std::to_string(loaded.name.size()) +
            " characters; a name has 1-71 (the sheet's title adds \" - \" and six characters in 80 columns)");
  }
  if (loaded.reach.size() > kLongestReach) {
    add(problems, kReach,
        "with its to-hit number, " + inQuotes(utf8Of(loaded.reach)) + ", has " + std::to_string(loaded.reach.size()) +
            " characters; the sheet's range cell holds 10");
  }
  // The sheet as loaded, and at both ends of every roll.
  try {
    CreatureRecord lowest = loaded;
    rollCreatureWith(lowest, 0.0f);
    CreatureRecord highest = loaded;
    rollCreatureWith(highest, std::nextafter(1.0f, 0.0f));
    for (const CreatureRecord* state : {&loaded, static_cast<const CreatureRecord*>(&lowest), static_cast<const CreatureRecord*>(&highest)}) checkNumbers(problems, *state);
  } catch (const Fault&) {
    add(problems, rangeColumn(loaded, kStrengthHigh),
        "the strength reaches beyond the rules' 16-bit steps; the sheet shows a modifier of two digits, so at "
        "most 305");
  }
  return problems;
}

std::optional<std::string> checkTitle(std::string_view utf8, std::string& title) {
  if (auto problem = screenText(utf8, title)) return problem;
  if (title.empty() || title.size() > kLongestTitle) {
    return "the title " + inQuotes(utf8) + " has " + std::to_string(title.size()) +
           " characters; a title has 1-60 (the menu's row after \" 10. \")";
  }
  return std::nullopt;
}

}  // namespace bestiary
