#pragma once

#include <string>

namespace bestiary {

// A built-in set (1-6) as a set file: the header, then one row per creature
// with every item exactly as the catalogue holds it, in UTF-8 with CR LF line
// ends. Reading it back gives the same records. Fault 5 for another set.
std::string builtinSetFile(int set);

// The same set on the sheet's scale: each creature as the loader converts it,
// every number written so that it reads back as the very value the sheet is
// worked out from, so the copy loads to the same sheets.
std::string builtinSheetScaleFile(int set);

}  // namespace bestiary
