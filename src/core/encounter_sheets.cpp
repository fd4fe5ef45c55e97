/*
 * Draws a habitat's animals in sequence and makes their sheets. The last record and its place are
 * kept between calls, so sheet() can be asked again without drawing from a generator.
 */
#include "core/encounter_sheets.h"

#include "catalogue/menu_sets.h"
#include "core/rolled_sheet.h"
#include "core/sheet_steps.h"
#include "sheet/sheet_builder.h"
#include "text/cp437.h"

namespace bestiary {

Sheet EncounterSheets::next(RandomGenerator& random) {
  animals_.next(entry0_, random);
  ++place_;
  return sheet();
}

// Must make the same draws as next(), or the animals after a skipped one would differ.
void EncounterSheets::skip(RandomGenerator& random) {
  animals_.next(entry0_, random);
  ++place_;
}

Sheet EncounterSheets::sheet() const {
  Sheet sheet = buildSheet(entry0_, modeLetterOf(kEncounterChoice));
  AnimalDetails details = animals_.details(entry0_);
  // The sheet's texts are UTF-8; the encounter tables' are code page 437.
  for (std::string* text : {&details.habitat, &details.behaviour, &details.type, &details.subtype, &details.social,
                            &details.movement, &details.socialWord}) {
    *text = utf8Of(*text);
  }
  sheet.animal = std::move(details);
  sheet.origin.entry = static_cast<int>(place_);
  return sheet;
}

std::vector<Sheet> encounterTableSheets(float habitatNumber, RandomGenerator& random) {
  constexpr int kRolls = 11;
  SheetState animals = habitatBegun(habitatNumber, random);
  std::vector<Sheet> rolled;
  for (int i = 0; i < kRolls; ++i) rolled.push_back(nextAnimalSheet(animals));
  // The steps rolled with the state's own generator; copying it back makes the caller's continue
  // after these eleven animals.
  random = animals.random;
  return rolled;
}

}  // namespace bestiary
