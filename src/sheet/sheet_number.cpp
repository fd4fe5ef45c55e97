#include "sheet/sheet_number.h"

#include <cmath>
#include <cstdint>

#include "text/fault.h"
#include "text/number_text.h"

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

void appendNumberText(std::string& out, float value) {
  const float magnitude = std::fabs(value);
  if (!(magnitude < 1e7f) || magnitude != std::trunc(magnitude)) {
    out += numberToText(value);
    return;
  }
  // Zero, of either sign, is " 0".
  out += value < 0 ? '-' : ' ';
  char digits[8];
  char* first = digits + sizeof digits;
  auto whole = static_cast<std::uint32_t>(magnitude);
  do {
    *--first = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  out.append(first, static_cast<std::size_t>(digits + sizeof digits - first));
}

}  // namespace bestiary
