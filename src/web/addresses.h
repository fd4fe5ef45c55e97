#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/output_format.h"

namespace bestiary::web {

// The steps from start-up that lead to a sheet: the seed, then a set's entry,
// a habitat's animal at its place, or a profile, then the rerolls. The
// address holds them all, so the server keeps nothing per user.
struct SheetSteps {
  int seed = 0;
  int set = 0;         // with entry
  int entry = 0;
  int habitat = 0;     // with place
  long place = 0;
  std::string profile{};  // six characters 0-9 or A-F
  int rerolls = 0;
  std::optional<Paper> paper{};  // kept in the links when the address named it
};

std::string menuAddress(int seed);
std::string indexAddress(int seed, int set);
std::string jumpAddress(int seed, int set);  // the letter is appended
std::string habitatsAddress(int seed);
std::string tableAddress(int seed, int habitat);
// The sheet's page, or with a format the sheet in it: shown in the browser
// where it can be, or saved as a file when `download`.
std::string sheetAddress(const SheetSteps& steps, std::string_view format = "", bool download = false);

// The same written into a page, as an attribute value holds it: "&amp;"
// between the parameters.
void appendSheetAddressHtml(std::string& html, const SheetSteps& steps, std::string_view format = "",
                            bool download = false);

}  // namespace bestiary::web
