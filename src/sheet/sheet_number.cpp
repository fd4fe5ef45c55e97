#include "sheet/sheet_number.h"

#include <cmath>

#include "text/fault.h"

namespace bestiary {

namespace {

// The value rounded half away from zero to the field's decimals, as the
// template rounds it. A float times a power of ten up to 10^8 is exact in a
// double (24 + 27 bits), so the rounding is exact too.
float shownValue(float value, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double shown = std::round(static_cast<double>(value) * scale) / scale;
  return shown == 0 ? 0.0f : static_cast<float>(shown);
}

}  // namespace

SheetNumber sheetNumber(const NumericTemplate& layout, std::size_t field, float value) {
  // A value without digits is the sheet's arithmetic overflowing: it faults
  // while the sheet is built, before any face prints it.
  if (!std::isfinite(value)) throw Fault(fault::kOverflow);
  return {value, shownValue(value, layout.field(field).decimals)};
}

}  // namespace bestiary
