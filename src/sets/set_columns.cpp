/*
 * Looks a column up by exact name in its scale's table; set_file.cpp trims and lower-cases header
 * names first.
 */
#include "sets/set_columns.h"

namespace bestiary {

int recordColumnNamed(std::string_view name) {
  for (int i = 0; i < kRecordColumns; ++i) {
    if (kSetColumns[i].name == name) return i;
  }
  return -1;
}

int sheetColumnNamed(std::string_view name) {
  for (int i = 0; i < kSheetScaleColumns; ++i) {
    if (kSheetColumns[i].name == name) return i;
  }
  return -1;
}

}  // namespace bestiary
