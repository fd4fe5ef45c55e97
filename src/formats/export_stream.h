#pragma once

#include <memory>

#include "formats/output_format.h"

namespace bestiary {

// The streams of the two export formats: each sheet's export follows the one
// before, as the bytes key P writes (doc: code page 437, CR LF) or as UTF-8
// with LF line ends (text).
std::unique_ptr<SheetStreamWriter> openDocStream(ByteSink sink);
std::unique_ptr<SheetStreamWriter> openTextStream(ByteSink sink);

}  // namespace bestiary
