/*
 * Words a sheet's origin for a reader and as a command. Both functions try the set first, then the
 * animal, then the profile code, and the first that fits wins.
 */
#include "formats/sheet_origin_text.h"

#include "formats/plain_number.h"

namespace bestiary {

std::string originText(const Sheet& sheet) {
  const SheetOrigin& origin = sheet.origin;
  if (origin.setNumber > 0) {
    return "Set " + std::to_string(origin.setNumber) + " " + origin.setTitle + ", entry " +
           std::to_string(origin.entry);
  }
  if (sheet.animal) {
    std::string text = "Habitat " + plainNumber(sheet.animal->habitatNumber) + " " + sheet.animal->habitat;
    // An entry of 0 means no place in an encounter, and the habitat stands alone.
    return origin.entry > 0 ? text + ", animal " + std::to_string(origin.entry) : text;
  }
  if (!origin.profileCode.empty()) return "Profile " + origin.profileCode;
  return {};
}

std::string rollAgainCommand(const Sheet& sheet, std::optional<int> seed) {
  if (!seed) return {};
  const std::string seedOption = " --seed " + std::to_string(*seed);
  const SheetOrigin& origin = sheet.origin;
  const std::string rerolls = origin.rerolls > 0 ? " --rerolls " + std::to_string(origin.rerolls) : "";
  if (origin.setNumber > 0) {
    return "bestiary sheet " + std::to_string(origin.setNumber) + " " + std::to_string(origin.entry) + rerolls +
           seedOption;
  }
  // The animal is the last of as many as its place in the encounter; rolled
  // again, it is the one animal alone.
  if (sheet.animal && origin.entry > 0) {
    // Entry 3 gives "--count 3" without rerolls, but "--animal 3 --rerolls 1" with one.
    return "bestiary encounter " + plainNumber(sheet.animal->habitatNumber) +
           (rerolls.empty() ? " --count " : " --animal ") + std::to_string(origin.entry) + rerolls + seedOption;
  }
  // An animal without a place in an encounter also gets here.
  if (!origin.profileCode.empty()) return "bestiary profile " + origin.profileCode + rerolls + seedOption;
  return {};
}

}  // namespace bestiary
