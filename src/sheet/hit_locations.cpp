/*
 * Turns a creature's attributes, weight and legs into ten locations with a to-hit penalty and
 * points, and prints them as a boxed table. The constexpr tables hold readable row templates;
 * tableOf converts them once, and building and printing both read the converted cells.
 * buildHitLocations needs the title and attributes already on the sheet, and leaves there the body
 * plan by which printHitLocations finds the same table again. Cells run down the left column and
 * then the right, so cells i and i + 5 share a printed line.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/hit_locations.h"
#include "sheet/sheet_number.h"
#include "text/blanks_trimmed.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/numeric_template.h"

namespace bestiary {

namespace {

// The points sources a location row can show.
struct LocationPoints {
  float core;
  float limbHigh;
  float limbLow;
  float extremity;
  float fin;
};

// A table row names where its points come from, so the tables stay constant while the points
// change with the creature.
enum class Source { Core, LimbHigh, LimbLow, Extremity, Fin };

// Each template has two number fields, and their order matters: field 0 is read as the penalty and
// field 1 as the points.
struct LocationHalf {
  const char* text;  // readable template; converted to code page 437 once per table
  float k;           // base penalty
  Source source;
};

struct LocationRow {
  LocationHalf left;
  LocationHalf right;
};

using LocationTable = LocationRow[5];

// Rolls run down the left halves and on down the right ones. The column widths must match the
// rules drawn in printHitLocations.
constexpr LocationTable kHumanoid = {
    {{"│   3,4   │+## │ Skull           │ ###  │", 7, Source::Core},
     {"    12   │+## │ Left Arm       │ ###  │", 2, Source::LimbLow}},
    {{"│    5    │+## │ Face            │ ###  │", 5, Source::Core},
     {"  13,14  │+## │ Left Leg       │ ###  │", 2, Source::LimbHigh}},
    {{"│   6,7   │+## │ Right Leg       │ ###  │", 2, Source::LimbHigh},
     {"    15   │+## │ Hand           │ ###  │", 4, Source::Extremity}},
    {{"│    8    │+## │ Right Arm       │ ###  │", 4, Source::Extremity},
     {"    16   │+## │ Foot           │ ###  │", 4, Source::Extremity}},
    {{"│   9-11  │+## │ Torso 11 = Groin│ ###  │", 0, Source::Core},
     {"  17,18  │+## │ Neck           │ ###  │", 5, Source::Core}},
};

// Vitals has a blank roll column, which becomes an empty label and a roll span of 0 to 0.
constexpr LocationTable kQuadruped = {
    {{"│   3,4   │+## │ Skull           │ ###  │", 7, Source::Core},
     {"    12   │+## │ Groin          │ ###  │", 3, Source::Core}},
    {{"│    5    │+## │ Face            │ ###  │", 5, Source::Core},
     {"  13,14  │+## │ Hindlegs       │ ###  │", 2, Source::LimbHigh}},
    {{"│    6    │+## │ Neck            │ ###  │", 5, Source::Core},
     {"  15,16  │+## │ Foot           │ ###  │", 4, Source::Extremity}},
    {{"│   7,8   │+## │ Forelegs        │ ###  │", 2, Source::LimbHigh},
     {"  17,18  │+## │ Tail           │ ###  │", 4, Source::LimbLow}},
    {{"│   9,11  │+## │ Torso           │ ###  │", 0, Source::Core},
     {"         │+## │ Vitals         │ ###  │", 3, Source::Core}},
};

constexpr LocationTable kLegless = {
    {{"│   3,4   │+## │ Skull           │ ###  │", 7, Source::Core},
     {"    12   │+## │ Torso          │ ###  │", 0, Source::Core}},
    {{"│    5    │+## │ Face            │ ###  │", 5, Source::Core},
     {"  13,14  │+## │ Torso          │ ###  │", 0, Source::Core}},
    {{"│    6    │+## │ Fin             │ ###  │", 4, Source::Fin},
     {"  15,16  │+## │ Torso          │ ###  │", 0, Source::Core}},
    {{"│   7,8   │+## │ Neck            │ ###  │", 5, Source::Core},
     {"  17,18  │+## │ Torso          │ ###  │", 0, Source::Core}},
    {{"│   9,11  │+## │ Torso           │ ###  │", 0, Source::Core},
     {"         │+## │ Vitals         │ ###  │", 3, Source::Core}},
};

float pointsOf(Source source, const LocationPoints& points) {
  switch (source) {
    case Source::Core: return points.core;
    case Source::LimbHigh: return points.limbHigh;
    case Source::LimbLow: return points.limbLow;
    case Source::Extremity: return points.extremity;
    case Source::Fin: return points.fin;
  }
  return 0;
}

// From the attributes as the sheet shows them: floored, not yet capped.
LocationPoints locationPoints(const CreatureRecord& creature, const Sheet& sheet) {
  const float strength = sheet.attributes[0].value.value;
  const float dexterity = sheet.attributes[1].value.value;
  const float hitPoints = sheet.attributes[2].value.value;
  // Core adds the creature's raw values, not the floored ones: 14.7 + 10.6 + 11.8 = 37.1 gives 37,
  // where the shown 14, 10 and 11 would give 35.
  const float core = toWhole16((creature.strength + creature.dexterity) + creature.hitPoints);
  // The fin's third stays unrounded here: 35 / 3 = 11.67, shown as 12.
  return {core, std::max(strength, hitPoints), std::min(strength, hitPoints), dexterity, core / 3.0f};
}

// A location half with its template in code page 437, and the rolls and the
// location's name as the template shows them.
struct LocationCell {
  NumericTemplate layout;
  float k;
  Source source;
  std::string rolls;
  std::string location;
  int firstRoll = 0;
  int lastRoll = 0;
};

// The first and last roll of a roll label: "5", "3,4" and "9-11" (the
// quadruped's "9,11" is a span like "9-11"); zeros for an empty label.
std::pair<int, int> rollSpan(std::string_view label) {
  if (label.empty()) return {0, 0};
  // For "9-11" the split is at 1, giving 9 and 11. For "5" there is no separator, so the whole
  // label is both first and last.
  const auto split = label.find_first_of(",-");
  const int first = std::stoi(std::string(label.substr(0, split)));
  return {first, split == std::string_view::npos ? first : std::stoi(std::string(label.substr(split + 1)))};
}

// The template's columns: rolls, penalty, location, points.
LocationCell cellOf(const LocationHalf& half) {
  static constexpr std::string_view kBar = "│";
  std::vector<std::string_view> columns;
  std::string_view rest = half.text;
  // Only left halves open with a bar; dropping it puts each column at the same index in both
  // halves. The bar takes several bytes in UTF-8, hence its size and not 1.
  if (rest.starts_with(kBar)) rest.remove_prefix(kBar.size());
  for (auto bar = rest.find(kBar); bar != std::string_view::npos; bar = rest.find(kBar)) {
    columns.push_back(rest.substr(0, bar));
    rest.remove_prefix(bar + kBar.size());
  }
  const std::string rolls(blanksTrimmed(columns.at(0)));
  const auto [first, last] = rollSpan(rolls);
  return {NumericTemplate(cp437(half.text)), half.k, half.source, rolls, std::string(blanksTrimmed(columns.at(2))), first, last};
}

struct ConvertedTable {
  BodyPlan bodyPlan;
  // The left column top to bottom, then the right, as the sheet lists them.
  std::vector<LocationCell> cells;
  // The five rows as one template of lines, for a document.
  NumericTemplate rows;
};

// Each line holds four fields, the left penalty and points and then the right ones, so values must
// be supplied in that order.
NumericTemplate rowsOf(const LocationTable& table) {
  std::string text;
  for (const LocationRow& row : table) text.append(cp437(row.left.text)).append(cp437(row.right.text)).append("\r\n");
  return NumericTemplate::ofLines(text);
}

ConvertedTable convert(BodyPlan bodyPlan, const LocationTable& table) {
  ConvertedTable converted{bodyPlan, {}, rowsOf(table)};
  // Two passes, because one pass over both halves would interleave the columns and break the
  // pairing of i with i + 5.
  for (const LocationRow& row : table) converted.cells.push_back(cellOf(row.left));
  for (const LocationRow& row : table) converted.cells.push_back(cellOf(row.right));
  return converted;
}

// The first call converts all three tables, whichever plan it asks for. They are static because
// the sheet's rolls and location views point into their strings.
const ConvertedTable& tableOf(BodyPlan bodyPlan) {
  static const ConvertedTable humanoid = convert(BodyPlan::humanoid, kHumanoid);
  static const ConvertedTable quadruped = convert(BodyPlan::quadruped, kQuadruped);
  static const ConvertedTable legless = convert(BodyPlan::legless, kLegless);
  if (bodyPlan == BodyPlan::quadruped) return quadruped;
  if (bodyPlan == BodyPlan::legless) return legless;
  return humanoid;
}

const ConvertedTable& chooseTable(const CreatureRecord& creature, const Sheet& sheet) {
  // Legs are tested first, so a shark with 3 legs is a quadruped.
  if (creature.legs > 2) return tableOf(BodyPlan::quadruped);
  // Sharks are the catalogue's legless creatures that still list legs.
  if (sheet.title.compare(0, 4, "Shar") == 0 || creature.legs == 0) return tableOf(BodyPlan::legless);
  // A creature with 2 legs ends here unless its title starts with exactly "Shar", case included.
  return tableOf(BodyPlan::humanoid);
}

}  // namespace

const NumericField& locationField(SheetField field) {
  return tableOf(BodyPlan::humanoid).cells.front().layout.field(field == SheetField::penalty ? 0 : 1);
}

std::string_view bodyPlanName(BodyPlan plan) {
  switch (plan) {
    case BodyPlan::quadruped:
      return "quadruped";
    case BodyPlan::legless:
      return "legless";
    default:
      return "humanoid";
  }
}

// The tests overlap and the last one that holds wins: 2000 lb sets 1 and then 2. Anything above 50
// and below 400 keeps 0, and 9999 is still 2.
float sizeModifier(float weightPounds) {
  float size = 0;
  if (weightPounds <= 50) size = -1;
  if (weightPounds >= 400) size = 1;
  if (weightPounds >= 2000) size = 2;
  if (weightPounds > 9999) size = 3;
  return size;
}

void buildHitLocations(const CreatureRecord& creature, Sheet& sheet) {
  const LocationPoints points = locationPoints(creature, sheet);
  const float size = sizeModifier(creature.weight);
  const ConvertedTable& table = chooseTable(creature, sheet);
  sheet.bodyPlan = table.bodyPlan;
  for (std::size_t i = 0; i < table.cells.size(); ++i) {
    const LocationCell& cell = table.cells[i];
    // The division by 1.5 comes after the floor and its fraction is kept: Skull at size 0 is -7 /
    // 1.5 = -4.67, shown as - 5. The table's ten cells exactly fill the sheet's array.
    sheet.hitLocations[i] = {cell.rolls, cell.location,
                             sheetNumber(cell.layout, 0, floorValue(size - cell.k) / 1.5f),
                             sheetNumber(cell.layout, 1, pointsOf(cell.source, points)), cell.firstRoll,
                             cell.lastRoll};
  }
}

void printHitLocations(SheetPrinter& out, const Sheet& sheet) {
  static const LayoutText kFileAttributeClose(
      "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘");
  static const LayoutText kFileOpen(
      "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐");
  static const LayoutText kScreenOpen(
      "├─────────┬────┬────┴────────────┬──────┼─────────┬────┬────┴───────────┬──────┤");
  static const LayoutText kFileClose(
      "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘");
  static const LayoutText kScreenClose(
      "├─────────┼────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┤");

  // A file gets the attribute box closed and a new box opened; the screen joins the two with a
  // single rule.
  if (out.toFile()) {
    out.print(kFileAttributeClose, true);
    out.print(kFileOpen, true);
  } else {
    out.print(kScreenOpen, true);
  }
  const ConvertedTable& table = tableOf(sheet.bodyPlan);
  const std::size_t rows = table.cells.size() / 2;
  if (out.writesDocument()) {
    // Row by row: the left half's penalty and points, then the right half's.
    std::array<float, 4 * std::size(kHumanoid)> values;
    for (std::size_t row = 0; row < rows; ++row) {
      for (const std::size_t i : {row, row + rows}) {
        // Four values to a row: in row 1 the left cell 1 fills slots 4 and 5, and the right cell 6
        // fills slots 6 and 7.
        const std::size_t at = 4 * row + (i == row ? 0 : 2);
        values[at] = sheet.hitLocations[i].penalty.value;
        values[at + 1] = sheet.hitLocations[i].points.value;
      }
    }
    out.printLines(table.rows, values);
  } else {
    for (std::size_t row = 0; row < rows; ++row) {
      for (const std::size_t i : {row, row + rows}) {
        const SheetHitLocation& location = sheet.hitLocations[i];
        // The flag ends the line, so it is set for the right half only and both halves share one
        // line.
        out.print(table.cells[i].layout, {location.penalty.value, location.points.value}, i != row);
      }
    }
  }
  out.print(out.toFile() ? kFileClose : kScreenClose, true);
}

}  // namespace bestiary
