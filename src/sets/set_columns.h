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

}  // namespace bestiary
