#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/conversions.h"
#include "console/cp437.h"
#include "console/numeric_template.h"
#include "sheet/hit_locations.h"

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

enum class Source { Core, LimbHigh, LimbLow, Extremity, Fin };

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

LocationPoints locationPoints(const CreatureRecord& creature, const SheetValues& values) {
  const float core = toWhole16((creature.strength + creature.dexterity) + creature.hitPoints);
  return {core,
          std::max(values.sheetStrength, values.sheetHitPoints),
          std::min(values.sheetStrength, values.sheetHitPoints),
          values.sheetDexterity,
          core / 3.0f};
}

// A location half with its template in code page 437.
struct LocationCell {
  std::string text;
  float k;
  Source source;
};

using ConvertedTable = std::vector<std::pair<LocationCell, LocationCell>>;

ConvertedTable convert(const LocationTable& table) {
  ConvertedTable rows;
  for (const LocationRow& row : table) {
    rows.emplace_back(LocationCell{cp437(row.left.text), row.left.k, row.left.source},
                      LocationCell{cp437(row.right.text), row.right.k, row.right.source});
  }
  return rows;
}

const ConvertedTable& chooseTable(const CreatureRecord& creature, const SheetValues& values) {
  static const ConvertedTable humanoid = convert(kHumanoid);
  static const ConvertedTable quadruped = convert(kQuadruped);
  static const ConvertedTable legless = convert(kLegless);
  if (creature.legs > 2) return quadruped;
  // Sharks are the catalogue's legless creatures that still list legs.
  if (values.sheetTitle.compare(0, 4, "Shar") == 0 || creature.legs == 0) return legless;
  return humanoid;
}

std::string locationCell(const LocationCell& cell, float size, const LocationPoints& points) {
  const float penalty = floorValue(size - cell.k) / 1.5f;
  return formatTemplate(cell.text, {penalty, pointsOf(cell.source, points)});
}

}  // namespace

float sizeModifier(float weightPounds) {
  float size = 0;
  if (weightPounds <= 50) size = -1;
  if (weightPounds >= 400) size = 1;
  if (weightPounds >= 2000) size = 2;
  if (weightPounds > 9999) size = 3;
  return size;
}

void printHitLocations(OutputChannels& out, const CreatureRecord& creature, const SheetValues& values) {
  static const std::string kFileAttributeClose =
      cp437("└───────────────────┴───────────────────┴───────────────────┴──────────────────┘");
  static const std::string kFileOpen =
      cp437("┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐");
  static const std::string kScreenOpen =
      cp437("├─────────┬────┬────┴────────────┬──────┼─────────┬────┬────┴───────────┬──────┤");
  static const std::string kFileClose =
      cp437("└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘");
  static const std::string kScreenClose =
      cp437("├─────────┼────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┤");

  const bool toFile = out.currentIsFile();
  if (toFile) {
    out.print(kFileAttributeClose, true);
    out.print(kFileOpen, true);
  } else {
    out.print(kScreenOpen, true);
  }

  const LocationPoints points = locationPoints(creature, values);
  const float size = sizeModifier(creature.weight);
  for (const auto& [left, right] : chooseTable(creature, values)) {
    out.print(locationCell(left, size, points), false);
    out.print(locationCell(right, size, points), true);
  }

  out.print(toFile ? kFileClose : kScreenClose, true);
}

}  // namespace bestiary
