#include "formats/encounter_sheets.h"

#include "catalogue/builtin_catalogue.h"
#include "console/catalogue_reader.h"
#include "formats/animal_description.h"
#include "sheet/export_document.h"
#include "sheet/sheet_record.h"

namespace bestiary {

HabitatTable builtinHabitatTable() {
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(habitatSectionOffset());
  return readHabitatTable(reader);
}

EncounterAnimals::EncounterAnimals(float habitatNumber)
    : habitats_(builtinHabitatTable()), sequence_(habitats_, habitatNumber) {}

const CreatureRecord& EncounterAnimals::next(RandomGenerator& random) {
  sequence_.next(entry0_, random);
  return entry0_;
}

SheetAnimal EncounterAnimals::described() const {
  return describeAnimal(sequence_.animal(), habitats_, entry0_);
}

std::vector<SheetModel> encounterSheets(float habitatNumber, int count, RandomGenerator& random) {
  EncounterAnimals animals(habitatNumber);
  // One set of sheet values for the whole run, as in the loop: the attack
  // label carries over from one animal to the next.
  SheetValues values;
  std::vector<SheetModel> sheets;
  for (int i = 0; i < count; ++i) {
    const CreatureRecord& animal = animals.next(random);
    prepareSheetValues(animal, values);
    SheetModel sheet = recordSheet(animal, values, "A");
    sheet.animal = animals.described();
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace bestiary
