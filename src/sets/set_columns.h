#pragma once

#include <array>
#include <string_view>

namespace bestiary {

// The columns of a set file: the catalogue's 25 items of a creature record in
// the catalogue's order, and the optional column of the set's kind.
enum class ColumnType { text, number };

struct SetColumn {
  std::string_view name;
  ColumnType type;
};

inline constexpr int kRecordColumns = 25;

inline constexpr std::array<SetColumn, kRecordColumns> kSetColumns = {{
    {"name", ColumnType::text},
    {"strength_low", ColumnType::number},
    {"strength_high", ColumnType::number},
    {"dexterity", ColumnType::number},
    {"intelligence", ColumnType::number},
    {"health", ColumnType::number},
    {"hit_points_low", ColumnType::number},
    {"hit_points_high", ColumnType::number},
    {"move", ColumnType::number},
    {"dodge", ColumnType::number},
    {"passive_defence", ColumnType::number},
    {"armour", ColumnType::number},
    {"damage_dice", ColumnType::number},
    {"damage_adds", ColumnType::number},
    {"damage_type", ColumnType::text},
    {"reach", ColumnType::text},
    {"size", ColumnType::number},
    {"weight_low", ColumnType::number},
    {"weight_high", ColumnType::number},
    {"legs", ColumnType::number},
    {"attack", ColumnType::text},
    {"mass_factor", ColumnType::number},
    {"skills", ColumnType::text},
    {"abilities", ColumnType::text},
    {"description", ColumnType::text},
}};

// The set's kind: "people" gives the export's mode letter "M" (as the first
// built-in set), "animals" gives "A". Without the column a set is animals.
inline constexpr std::string_view kKindColumn = "kind";
inline constexpr std::string_view kPeople = "people";
inline constexpr std::string_view kAnimals = "animals";

// The position of a column in the record, or -1.
int recordColumnNamed(std::string_view name);

// A set's scale, named in its optional column: "catalogue" (the default), the
// scale of the built-in catalogue, or "sheet", the values as the sheet shows them.
inline constexpr std::string_view kScaleColumn = "scale";
inline constexpr std::string_view kCatalogueScale = "catalogue";
inline constexpr std::string_view kSheetScale = "sheet";

// The columns of a set on the sheet's scale, in the order catalogue --scale
// sheet writes them; those not required may be left out.
struct SheetScaleColumn {
  std::string_view name;
  ColumnType type;
  bool required;
};

inline constexpr int kSheetScaleColumns = 19;

inline constexpr std::array<SheetScaleColumn, kSheetScaleColumns> kSheetColumns = {{
    {"name", ColumnType::text, true},
    {"strength_low", ColumnType::number, true},
    {"strength_high", ColumnType::number, true},
    {"dexterity", ColumnType::number, true},
    {"melee", ColumnType::number, false},
    {"intelligence", ColumnType::number, true},
    {"endurance_low", ColumnType::number, true},
    {"endurance_high", ColumnType::number, true},
    {"armour", ColumnType::number, true},
    {"move", ColumnType::number, true},
    {"weight_low", ColumnType::number, true},
    {"weight_high", ColumnType::number, true},
    {"reach", ColumnType::text, true},
    {"legs", ColumnType::number, true},
    {"damage_type", ColumnType::text, true},
    {"attack", ColumnType::text, false},
    {"skills", ColumnType::text, false},
    {"abilities", ColumnType::text, false},
    {"description", ColumnType::text, false},
}};

// Sheet-scale column positions the checks and the conversion name.
enum SheetColumn {
  kSheetName, kSheetStrengthLow, kSheetStrengthHigh, kSheetDexterity, kSheetMelee, kSheetIntelligence,
  kSheetEnduranceLow, kSheetEnduranceHigh, kSheetArmour, kSheetMove, kSheetWeightLow, kSheetWeightHigh,
  kSheetReach, kSheetLegs, kSheetDamageType, kSheetAttack, kSheetSkills, kSheetAbilities, kSheetDescription,
};

// The position of a sheet-scale column, or -1.
int sheetColumnNamed(std::string_view name);

}  // namespace bestiary
