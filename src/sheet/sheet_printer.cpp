#include "sheet/sheet_printer.h"

namespace bestiary {

void SheetPrinter::print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd) {
  filled_.clear();
  layout.appendTo(filled_, values);
  print(filled_, lineEnd);
}

}  // namespace bestiary
