#include "sets/set_export.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/menu_sets.h"
#include "console/catalogue_reader.h"
#include "rules/set_terminator.h"
#include "sets/set_columns.h"
#include "text/cp437.h"
#include "text/csv_text.h"

namespace bestiary {

std::string builtinSetFile(int set) {
  const std::uint64_t start = creatureSetOffset(set);
  std::string file;
  for (const SetColumn& column : kSetColumns) file += std::string(column.name) + ",";
  file += std::string(kKindColumn) + "\r\n";
  const std::string_view kind = modeLetterOf(static_cast<float>(set)) == "M" ? kPeople : kAnimals;

  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(start);
  for (;;) {
    std::string row;
    for (int column = 0; column < kRecordColumns; ++column) {
      const std::string item = reader.readCatalogueText();
      if (column == 0 && isSetTerminator(item)) return file;
      row += csvField(utf8Of(item)) + ",";
    }
    file += row + std::string(kind) + "\r\n";
  }
}

}  // namespace bestiary
