/*
 * Prints a value through a template twelve digits wide and reads the text back, so the result
 * carries the template's own rounding.
 */
#include "sheet/sheet_model.h"

#include <cstdlib>
#include <string>

#include "console/numeric_template.h"

namespace bestiary {

double shownNumber(float value, int decimals) {
  std::string field(12, '#');
  if (decimals > 0) field.append(1, '.').append(static_cast<std::size_t>(decimals), '#');
  const double shown = std::strtod(formatTemplate(field, {value}).c_str(), nullptr);
  return shown == 0 ? 0.0 : shown;  // no negative zero
}

}  // namespace bestiary
