#pragma once

#include <string>

namespace bestiary {

// A built-in set (1-6) as a set file: the header, then one row per creature
// with every item exactly as the catalogue holds it, in UTF-8 with CR LF line
// ends. Reading it back gives the same records. Fault 5 for another set.
std::string builtinSetFile(int set);

}  // namespace bestiary
