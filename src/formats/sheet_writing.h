#pragma once

#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// One sheet alone in a format, as a fresh start writes it.
void writeSheet(const OutputFormat& format, const Sheet& sheet, const StreamOptions& options, ByteSink sink);

}  // namespace bestiary
