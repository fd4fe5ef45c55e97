/*
 * Finds the number field of the layout that prints a given sheet number. The first call of
 * sheetField() fills a table by asking fieldOfSection() about each enumerator, which passes the
 * question to the section owning the layout; later calls only index the table. attributeField()
 * and damageField() turn an attribute's index or a table's dice into the enumerator to ask for.
 */
#include "sheet/sheet_fields.h"

#include <array>

#include "sheet/attack_table.h"
#include "sheet/export_document.h"
#include "sheet/hit_locations.h"
#include "sheet/sheet_header.h"
#include "sheet/wound_section.h"

namespace bestiary {

namespace {

// Each section's printer owns its layouts and answers for their fields.
const NumericField& fieldOfSection(SheetField field) {
  switch (field) {
    case SheetField::penalty:
    case SheetField::points:
      return locationField(field);
    case SheetField::woundMarks:
    case SheetField::woundEffect:
      return woundField(field);
    case SheetField::damage1D6:
      return attackRollField(1);
    case SheetField::damage2D6:
      return attackRollField(2);
    case SheetField::damage3D6:
      return attackRollField(3);
    case SheetField::meleeLevel:
      return meleeLevelField();
    default:
      return headerField(field);
  }
}

// Counts on meleeLevel being the last enumerator; one added after it would fall outside the table.
constexpr std::size_t kFieldCount = static_cast<std::size_t>(SheetField::meleeLevel) + 1;

}  // namespace

// Looked up once: the formats ask for a field for every number they print.
const NumericField& sheetField(SheetField field) {
  static const std::array<const NumericField*, kFieldCount> fields = [] {
    std::array<const NumericField*, kFieldCount> found{};
    // Only addresses are kept, so each section's fields must live as long as the program.
    for (std::size_t i = 0; i < kFieldCount; ++i) found[i] = &fieldOfSection(static_cast<SheetField>(i));
    return found;
  }();
  return *fields[static_cast<std::size_t>(field)];
}

SheetField attributeField(std::size_t attribute) {
  static constexpr SheetField kFields[4] = {SheetField::strength, SheetField::dexterity, SheetField::endurance,
                                            SheetField::intelligence};
  // The index wraps: 4 gives strength again.
  return kFields[attribute % 4];
}

SheetField damageField(float attackDice) {
  if (attackDice > 2) return SheetField::damage3D6;
  if (attackDice > 1) return SheetField::damage2D6;
  return SheetField::damage1D6;
}

}  // namespace bestiary
