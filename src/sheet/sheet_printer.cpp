#include "sheet/sheet_printer.h"

namespace bestiary {

void SheetPrinter::print(const NumericTemplate& layout, std::initializer_list<std::string_view> fieldTexts,
                         bool lineEnd) {
  filled_.clear();
  layout.appendTexts(filled_, fieldTexts);
  print(filled_, lineEnd);
}

}  // namespace bestiary
