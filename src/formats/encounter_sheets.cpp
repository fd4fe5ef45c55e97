#include "formats/encounter_sheets.h"

#include "catalogue/builtin_catalogue.h"
#include "console/catalogue_reader.h"
#include "formats/animal_description.h"
#include "encounter/animal_generator.h"
#include "encounter/habitat_table.h"
#include "sheet/sheet_record.h"

namespace bestiary {

std::vector<SheetModel> encounterSheets(float habitatNumber, int count, RandomGenerator& random,
                                        PrepareSheetValues prepare) {
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(habitatSectionOffset());
  const HabitatTable habitats = readHabitatTable(reader);
  EncounterAnimal animal;
  animal.habitatNumber = habitatNumber;
  CreatureRecord entry0;
  // One set of sheet values for the whole run, as in the loop: the attack
  // label carries over from one animal to the next.
  SheetValues values;
  std::vector<SheetModel> sheets;
  for (int i = 0; i < count; ++i) {
    generateAnimal(animal, habitats, entry0, random);
    prepare(entry0, values);
    SheetModel sheet = recordSheet(entry0, values, "A");
    sheet.animal = describeAnimal(animal, habitats, entry0);
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace bestiary
