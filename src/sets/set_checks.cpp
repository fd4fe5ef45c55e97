#include "sets/set_checks.h"

#include <bit>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <stdexcept>

#include "catalogue/creature_loader.h"
#include "rules/attribute_modifier.h"
#include "rules/creature_damage.h"
#include "rules/melee_level.h"
#include "rules/weight.h"
#include "sets/set_columns.h"
#include "sets/user_set.h"
#include "sheet/attack_table.h"
#include "sheet/description_box.h"
#include "sources/catalogue_reader.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/decimal_expansion.h"
#include "text/fault.h"
#include "text/number_syntax.h"
#include "text/number_text.h"
#include "text/utf8_text.h"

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
  kLegs = 19,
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

// A cell in a message: long ones cut, so the line stays readable, and
// control characters escaped, so it stays one line that moves no cursor.
std::string shownCell(std::string_view text) { return printableText(shortenedText(text, 40)); }

std::string inQuotes(std::string_view text) { return "\"" + shownCell(text) + "\""; }

// UTF-8 to code page 437, a line break becoming one blank. Codes below 32 are
// refused: the screen acts on several of them (bell, tab, line ends, cursor moves).
std::optional<std::string> screenText(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = utf8SequenceLength(utf8, at);
    if (length == 0) return "is not UTF-8 text; save the file as UTF-8";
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
      return "holds " + inQuotes(character) + " (" + codePointText(character) +
             "), which code page 437 has not; the screen shows its characters only";
    }
    if (static_cast<unsigned char>(code[0]) < 32) {
      return "holds a control character, " + inQuotes(character) + " (" + codePointText(character) + ", code " +
             std::to_string(static_cast<unsigned char>(code[0])) +
             "); texts hold characters of code page 437 from code 32 on";
    }
    out += code;
  }
  return std::nullopt;
}

// A number written as the catalogue writes them: fills value, or returns what is wrong.
std::optional<std::string> numberSyntaxProblem(std::string_view text, float& value) {
  if (text.find(',') != std::string_view::npos) {
    return inQuotes(text) + " is not a number; numbers take a decimal point, such as 1.5";
  }
  // The catalogue's own reading is looser ("1e" is 1, "2D6" is 2000000); a
  // set file holds numbers as documented, or an empty field for 0.
  if (!text.empty() && !isNumberText(text)) {
    return inQuotes(text) + " is not a number; a number such as 12, -3, 1.5 or 4.6E-3";
  }
  const std::string item = std::string(text) + ",";
  CatalogueReader reader(item);
  try {
    value = reader.readCatalogueNumber();
  } catch (const Fault& fault) {
    if (fault.number() == fault::kOverflow) return inQuotes(text) + " is beyond the number range; numbers are at most 3.402823E+38";
    return inQuotes(text) + " is not a number; a number such as 12, -3, 1.5 or 4.6E-3";
  }
  return std::nullopt;
}

std::optional<std::string> numberProblem(int column, std::string_view text) {
  float value = 0;
  if (auto problem = numberSyntaxProblem(text, value)) return problem;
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

std::string figure(float value) {
  if (!std::isfinite(value)) return "beyond any number";
  return numberToText(value).substr(value < 0 ? 0 : 1);
}

void add(std::vector<ColumnProblem>& problems, int column, std::string message) {
  for (const ColumnProblem& problem : problems) {
    if (problem.column == column) return;
  }
  problems.push_back({column, std::move(message)});
}

// One record through the loader's conversion alone, nothing rolled.
CreatureRecord converted(const std::vector<std::string>& items) {
  UserSetItems source(items);
  CreatureRecord creature;
  convertRecord(source, creature);
  return creature;
}

// Every state a sheet of the record can show: at the highest and at the
// lowest roll, and as converted (a creature without a weight range is not
// rolled). The roll is linear in its fraction, so every roll lies between
// the first two.
std::vector<CreatureRecord> statesOf(const CreatureRecord& converted) {
  std::vector<CreatureRecord> states(3, converted);
  rollRangesWith(states[0], std::nextafter(1.0f, 0.0f));
  rollRangesWith(states[1], 0.0f);
  return states;
}

// Strength and hit points print in three digits with a two-digit modifier;
// the damage rules meet the strength in 16-bit steps far beyond that.
bool attributeFits(float value) { return fits(floorValue(value), -99, 999) && fits(attributeModifier(value), -9, 99); }
bool strengthFits(const CreatureRecord& c) { return attributeFits(c.strength); }
// The attack table's cells: three digits, two for three dice. Damage is
// worked out in 16-bit steps, so only from a strength the sheet can show.
float damageOf(const CreatureRecord& c) {
  CreatureRecord attacking = c;
  creatureDamage(attacking);
  return attackDamageTotal(attacking);
}
double mostDamage(const CreatureRecord& c) {
  CreatureRecord attacking = c;
  creatureDamage(attacking);
  return attacking.damageDice > 2 ? 99 : 999;
}
bool damageFits(const CreatureRecord& c) { return fits(damageOf(c), -99, mostDamage(c)); }
// A strength is bounded by what the sheet shows of it and of its damage.
bool strengthAndDamageFit(const CreatureRecord& c) { return strengthFits(c) && damageFits(c); }
bool hitPointsFit(const CreatureRecord& c) { return attributeFits(c.hitPoints); }
// Move: three digits on the sheet, and five sixths of it in two for a major wound.
bool moveFits(const CreatureRecord& c) { return fits(c.move, -99, 999) && fits(c.move / 6.0f * 5.0f, -9, 99); }

using StateCheck = bool (*)(const CreatureRecord&);

// Whether every number of the row, converted and rolled as the loader does,
// fits the sheet in every state.
bool rowFits(const std::vector<std::string>& items) {
  try {
    for (const CreatureRecord& state : statesOf(converted(items))) {
      if (!strengthAndDamageFit(state) || !hitPointsFit(state) || !moveFits(state)) return false;
    }
    return true;
  } catch (const Fault&) {
    return false;
  }
}

// A float as a text the catalogue's reading gives back exactly.
std::string exactText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// A non-negative value cut (never rounded up) to four significant digits.
std::string cutToFourDigits(float value) {
  const DecimalExpansion exact = exactDecimal(static_cast<double>(value));
  if (exact.digits == "0") return "0";
  const std::string digits = exact.digits.substr(0, 4);
  const int point = exact.pointPosition;
  std::string text;
  if (point > 9 || point < -3) {
    text = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "E" + std::to_string(point - 1);
  } else if (point >= static_cast<int>(digits.size())) {
    text = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else if (point > 0) {
    text = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  } else {
    text = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  }
  return text;
}

// The largest value of a column, from `lowest` up to the one the row holds,
// with which every number of the row fits the sheet; nothing when even
// `lowest` does not do. Found by running the loader itself, so the bound and
// the loading cannot disagree; every number checked grows with each column
// asked about, so the values that fit end at one bound.
// The largest value from `lowest` up to `held` with which fitsWith holds,
// cut to four digits; nothing when even `lowest` does not do. The values
// that fit end at one bound, as every number checked grows with the value.
std::optional<std::string> highestWith(const std::function<bool(float)>& fitsWith, float held, float lowest) {
  if (!(lowest >= 0 && held > lowest)) return std::nullopt;
  if (!fitsWith(lowest)) return std::nullopt;
  // Non-negative floats are ordered as their bit patterns.
  std::uint32_t passing = std::bit_cast<std::uint32_t>(lowest);
  std::uint32_t failing = std::bit_cast<std::uint32_t>(held);
  while (failing - passing > 1) {
    const std::uint32_t middle = passing + (failing - passing) / 2;
    (fitsWith(std::bit_cast<float>(middle)) ? passing : failing) = middle;
  }
  return cutToFourDigits(std::bit_cast<float>(passing));
}

std::optional<std::string> highestFitting(std::vector<std::string> items, int column, float lowest) {
  // The long texts take no part in the numbers; the search converts the row
  // some 30 times.
  for (const int text : {kSkills, kAbilities, kDescription}) items[static_cast<std::size_t>(text)].clear();
  const float held = numberIn(items[static_cast<std::size_t>(column)]);
  return highestWith(
      [&items, column](float value) {
        items[static_cast<std::size_t>(column)] = exactText(value);
        return rowFits(items);
      },
      held, lowest);
}

// A number the rules make of a row: how it fits the sheet, the columns it
// comes from (the first that alone can bring it back is named), and the
// range it must keep.
struct Outcome {
  const char* subject;  // "the strength"
  const char* reaches;  // "reaches", or "reach" for a plural subject
  StateCheck fitting;
  std::vector<int> columns;
  int fallback;  // named when no one column brings it back
  const char* range;
};

// Names the problem on the first column that, lowered as far as the row
// allows, brings every number back in range, with its highest value; else on
// the fallback column, with the outcome's own range.
void reportOutcome(std::vector<ColumnProblem>& problems, const std::vector<std::string>& items, const Outcome& outcome,
                   float reached) {
  const std::string value = figure(reached) + " as the rules convert it";
  for (const int column : outcome.columns) {
    float lowest = 0;
    if (column == kStrengthHigh) lowest = numberIn(items[kStrengthLow]);
    if (column == kHitPointsHigh) lowest = numberIn(items[kHitPointsLow]);
    if (column == kWeightHigh) lowest = numberIn(items[kWeightLow]);
    if (const auto highest = highestFitting(items, column, lowest)) {
      add(problems, column,
          inQuotes(items[static_cast<std::size_t>(column)]) + " makes " + outcome.subject + " reach " + value +
              "; with the rest of this row " + std::string(kSetColumns[column].name) + " is at most " + *highest +
              " (the highest with which the sheet shows the creature's strength, damage, hit points and move)");
      return;
    }
  }
  add(problems, outcome.fallback,
      std::string(outcome.subject) + " " + outcome.reaches + " " + value + "; " + outcome.range);
}

// states: the highest roll first, so that a problem names the furthest value.
void checkNumbers(std::vector<ColumnProblem>& problems, const std::vector<std::string>& items,
                  const std::vector<CreatureRecord>& states) {
  const CreatureRecord& c = states.front();
  // A race row's strength and hit points come from its weight; a derived move from its mass factor.
  auto fromWeight = [&c](int column) { return c.isRace ? static_cast<int>(kWeightHigh) : column; };
  const int moveColumn = c.isRace || c.move != floorValue(c.move) ? kMassFactor : kMove;
  const Outcome outcomes[] = {
      {"the strength", "reaches", strengthFits, {kStrengthHigh, kMassFactor, kWeightHigh}, fromWeight(kStrengthHigh),
       "the sheet shows a modifier of two digits, so a strength of at most 305"},
      {"the hit points", "reach", hitPointsFit, {kHitPointsHigh, kStrengthHigh, kMassFactor, kWeightHigh},
       fromWeight(kHitPointsHigh),
       "the sheet shows a modifier of two digits, so hit points of at most 305"},
      {"the move", "reaches", moveFits, {moveColumn, kHealth, kMassFactor}, moveColumn,
       "the wound grid shows five sixths of it in two digits, so a move of at most 119"},
  };
  const float CreatureRecord::*values[] = {&CreatureRecord::strength, &CreatureRecord::hitPoints,
                                           &CreatureRecord::move};
  for (std::size_t i = 0; i < std::size(outcomes); ++i) {
    for (const CreatureRecord& state : states) {
      if (outcomes[i].fitting(state)) continue;
      reportOutcome(problems, items, outcomes[i], state.*values[i]);
      break;
    }
  }
  for (const CreatureRecord& state : states) {
    if (!strengthFits(state) || damageFits(state)) continue;
    add(problems, c.attackName == "2" ? kAttack : c.isRace ? kWeightHigh : kStrengthHigh,
        "the damage of the highest roll reaches " + figure(damageOf(state)) + "; the attack table shows at most " +
            figure(static_cast<float>(mostDamage(state))));
    return;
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

bool loadedCheckable(const std::vector<bool>& good) {
  // The columns the conversion's checked values come from; the others are
  // read with no bearing on them (or, like the long texts, not at all).
  for (const int column : {kName, kStrengthLow, kStrengthHigh, kDexterity, kHealth, kHitPointsLow, kHitPointsHigh,
                           kMove, kDamageType, kReach, kWeightLow, kWeightHigh, kLegs, kAttack, kMassFactor}) {
    if (!good[static_cast<std::size_t>(column)]) return false;
  }
  return true;
}

std::vector<ColumnProblem> checkRecord(const std::vector<std::string>& items, std::size_t first,
                                       const std::vector<bool>& good) {
  std::vector<ColumnProblem> problems;
  auto usable = [&good](std::initializer_list<int> columns) {
    for (const int column : columns) {
      if (!good.empty() && !good[static_cast<std::size_t>(column)]) return false;
    }
    return true;
  };
  auto value = [&](int column) { return numberIn(items[first + static_cast<std::size_t>(column)]); };
  const struct {
    int low;
    int high;
    const char* what;
  } kRangePairs[] = {{kStrengthLow, kStrengthHigh, "strength_high"},
                     {kHitPointsLow, kHitPointsHigh, "hit_points_high"},
                     {kWeightLow, kWeightHigh, "weight_high"}};
  for (const auto& pair : kRangePairs) {
    if (usable({pair.low, pair.high}) && value(pair.low) > value(pair.high)) {
      add(problems, pair.low,
          shownCell(items[first + pair.low]) + " is above " + pair.what + " (" + shownCell(items[first + pair.high]) +
              "); the low end is at most the high end");
    }
  }
  if (!usable({kWeightLow, kWeightHigh})) return problems;
  const float weight = value(kWeightLow);
  const float weightMax = value(kWeightHigh);
  if (weight == 0 && weightMax != 0) {
    add(problems, kWeightLow,
        "0 with a weight_high of " + shownCell(items[first + kWeightHigh]) +
            " makes an infinite ratio; weight_low is above 0, or both are 0");
  }
  // A race row gives kilograms, which the roll's 16-bit step meets as pounds.
  const bool race = usable({kName}) && items[first + kName].starts_with("AR");
  if (race && static_cast<float>(weightMax / kKilogramsPerPound) > 327674) {
    add(problems, kWeightHigh,
        shownCell(items[first + kWeightHigh]) + " kg is out of range; a race row's weight_high is 0-147780 kilograms "
        "(327674 pounds, the roll's 16-bit step)");
  }
  return problems;
}

std::vector<ColumnProblem> checkLoaded(const std::vector<std::string>& items) {
  std::vector<ColumnProblem> problems;
  try {
    const CreatureRecord loaded = converted(items);
    if (loaded.name.empty()) {
      add(problems, kName, "is empty without its AR or G4 prefix; a name has 1-71 characters");
    } else if (loaded.name.size() > kLongestName) {
      add(problems, kName,
          "has " + std::to_string(loaded.name.size()) +
              " characters; a name has 1-71 (the sheet's title adds \" - \" and six characters in 80 columns)");
    }
    if (loaded.reach.size() > kLongestReach) {
      add(problems, kReach,
          "with its to-hit number, " + inQuotes(utf8Of(loaded.reach)) + ", has " +
              std::to_string(loaded.reach.size()) + " characters; the sheet's range cell holds 10");
    }
    checkNumbers(problems, items, statesOf(loaded));
  } catch (const Fault& fault) {
    // Every range above keeps the loader inside its steps; should one slip,
    // the row is refused here rather than the program stopping on it later.
    add(problems, kName, "the rules cannot convert this row (" + std::string(Fault::textOf(fault.number())) +
                             "); bring its numbers closer to the built-in sets'");
  }
  return problems;
}

namespace {

// The ranges on the sheet's scale, and why each ends there. A range's high end
// is the highest the sheet shows of it after a roll; its low end the lowest.
constexpr NumberRange kSheetRanges[] = {
    {kSheetStrengthLow, 0, 304, "0-304 (a modifier of two digits on the sheet)"},
    {kSheetStrengthHigh, 0, 304, "0-304 (a modifier of two digits on the sheet)"},
    {kSheetDexterity, 0, 68, "0-68 (the sheet's 68 wound marks)"},
    {kSheetMelee, 0, 6, "0-6 (Melee-0 to Melee-6)"},
    {kSheetIntelligence, 0, 99, "0-99 (two digits on the sheet)"},
    {kSheetEnduranceLow, 0, 304, "0-304 (a modifier of two digits on the sheet)"},
    {kSheetEnduranceHigh, 0, 304, "0-304 (a modifier of two digits on the sheet)"},
    {kSheetArmour, 0, 68, "0-68 (the sheet's 68 wound marks)"},
    {kSheetMove, 0, 119, "0-119 (two digits for the speed of a major wound)"},
    {kSheetWeightLow, 0, 147780, "0-147780 kg (327674 pounds, the roll's 16-bit step)"},
    {kSheetWeightHigh, 0, 147780, "0-147780 kg (327674 pounds, the roll's 16-bit step)"},
    {kSheetLegs, 0, kNoLimit, "0 or more"},
};

constexpr TextRoom kSheetTextRooms[] = {
    {kSheetAttack, 12, "at most 12 characters (the attack table's name cell)"},
    {kSheetSkills, 69, "at most 69 characters (78 on the sheet's line, less \", Melee-N\")"},
    {kSheetAbilities, 78, "at most 78 characters (the sheet's line)"},
};

CreatureRecord convertedSheetScale(const std::vector<std::string>& items) {
  CreatureRecord creature;
  convertSheetScale(sheetScaleCreatureOf(items), creature);
  return creature;
}

bool sheetRowFits(const std::vector<std::string>& items) {
  try {
    for (const CreatureRecord& state : statesOf(convertedSheetScale(items))) {
      if (!strengthAndDamageFit(state) || !hitPointsFit(state) || !moveFits(state)) return false;
    }
    return true;
  } catch (const Fault&) {
    return false;
  }
}

}  // namespace

std::optional<std::string> checkSheetCell(int column, std::string_view utf8, std::string& item) {
  const SheetScaleColumn& info = kSheetColumns[static_cast<std::size_t>(column)];
  if (info.type == ColumnType::number) {
    float value = 0;
    if (auto problem = numberSyntaxProblem(utf8, value)) return problem;
    for (const NumberRange& range : kSheetRanges) {
      if (range.column == column && (value < range.lowest || value > range.highest)) {
        return inQuotes(utf8) + " is out of range; " + std::string(info.name) + " is " + range.valid;
      }
    }
    if (column == kSheetMelee && value != std::floor(value)) {
      return inQuotes(utf8) + " is no whole number; melee is 0-6 (Melee-0 to Melee-6)";
    }
    item = std::string(utf8);
    return std::nullopt;
  }
  if (auto problem = screenText(utf8, item)) return problem;
  if (column == kSheetName && (item.empty() || item.size() > kLongestName)) {
    return "has " + std::to_string(item.size()) +
           " characters; a name has 1-71 (the sheet's title adds \" - \" and six characters in 80 columns)";
  }
  if (column == kSheetDamageType && item != "cut" && item != "cru" && item != "imp") {
    return inQuotes(utf8) + " is no damage type; the types are cut, cru and imp";
  }
  for (const TextRoom& room : kSheetTextRooms) {
    if (room.column == column && item.size() > room.longest) {
      return "has " + std::to_string(item.size()) + " characters; " + room.valid;
    }
  }
  if (column == kSheetDescription) {
    try {
      justifiedLines(item);
    } catch (const Fault&) {
      return "needs more lines than the description box has (200); shorten it";
    }
  }
  return std::nullopt;
}

SheetScaleCreature sheetScaleCreatureOf(const std::vector<std::string>& items) {
  auto number = [&items](SheetColumn column) { return numberIn(items[static_cast<std::size_t>(column)]); };
  auto text = [&items](SheetColumn column) { return items[static_cast<std::size_t>(column)]; };
  // In double, as written; the cell's syntax is checked, its sign is not needed.
  auto kilograms = [&items](SheetColumn column) {
    std::string_view written = items[static_cast<std::size_t>(column)];
    if (written.starts_with('+')) written.remove_prefix(1);
    double value = 0;
    std::from_chars(written.data(), written.data() + written.size(), value);
    return value;
  };
  SheetScaleCreature c;
  c.name = text(kSheetName);
  c.strengthLow = number(kSheetStrengthLow);
  c.strengthHigh = number(kSheetStrengthHigh);
  c.dexterity = number(kSheetDexterity);
  // Without a melee level, the one the catalogue gives the same dexterity.
  c.meleeLevel = text(kSheetMelee).empty() ? meleeLevelFor(c.dexterity * 1.5f) : number(kSheetMelee);
  c.intelligence = number(kSheetIntelligence);
  c.enduranceLow = number(kSheetEnduranceLow);
  c.enduranceHigh = number(kSheetEnduranceHigh);
  c.armour = number(kSheetArmour);
  c.move = number(kSheetMove);
  c.weightLowKg = kilograms(kSheetWeightLow);
  c.weightHighKg = kilograms(kSheetWeightHigh);
  c.reach = text(kSheetReach);
  c.legs = number(kSheetLegs);
  c.damageType = text(kSheetDamageType);
  c.attackName = text(kSheetAttack).empty() ? "1" : text(kSheetAttack);
  c.skills = text(kSheetSkills);
  c.abilities = text(kSheetAbilities);
  c.description = text(kSheetDescription);
  return c;
}

std::vector<ColumnProblem> checkSheetScaleRow(const std::vector<std::string>& items) {
  std::vector<ColumnProblem> problems;
  const struct {
    SheetColumn low;
    SheetColumn high;
  } kRangePairs[] = {{kSheetStrengthLow, kSheetStrengthHigh},
                     {kSheetEnduranceLow, kSheetEnduranceHigh},
                     {kSheetWeightLow, kSheetWeightHigh}};
  for (const auto& pair : kRangePairs) {
    if (numberIn(items[pair.low]) > numberIn(items[pair.high])) {
      add(problems, pair.low,
          shownCell(items[pair.low]) + " is above " + std::string(kSheetColumns[pair.high].name) + " (" +
              shownCell(items[pair.high]) + "); the low end is at most the high end");
    }
  }
  if (!problems.empty()) return problems;
  try {
    const CreatureRecord loaded = convertedSheetScale(items);
    if (loaded.reach.size() > kLongestReach) {
      add(problems, kSheetReach,
          "with its to-hit number, " + inQuotes(utf8Of(loaded.reach)) + ", has " +
              std::to_string(loaded.reach.size()) + " characters; the sheet's range cell holds 10");
    }
    for (const CreatureRecord& state : statesOf(loaded)) {
      if (strengthAndDamageFit(state) && hitPointsFit(state) && moveFits(state)) continue;
      // The ranges of the cells keep strength, endurance and move on the
      // sheet; what is left is the damage the strength gives.
      const int column = loaded.attackName == "2" ? kSheetAttack : kSheetStrengthHigh;
      std::string message = "the damage of the highest roll reaches " + figure(damageOf(state)) +
                            "; the attack table shows at most " + figure(static_cast<float>(mostDamage(state)));
      std::vector<std::string> trial = items;
      const auto highest = highestWith(
          [&trial](float value) {
            trial[kSheetStrengthHigh] = exactText(value);
            return sheetRowFits(trial);
          },
          numberIn(items[kSheetStrengthHigh]), numberIn(items[kSheetStrengthLow]));
      if (highest && column == kSheetStrengthHigh) message += ", so with the rest of this row strength_high is at most " + *highest;
      add(problems, column, message);
      break;
    }
  } catch (const Fault& fault) {
    add(problems, kSheetName, "the rules cannot convert this row (" + std::string(Fault::textOf(fault.number())) +
                                  "); bring its numbers closer to the built-in sets'");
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
