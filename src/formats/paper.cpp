/*
 * Chooses between A4 and Letter from locale settings, a single locale name or an option value. The
 * settings path picks one string and hands it to the locale path, which looks only at the two
 * characters after the first underscore.
 */
#include "formats/paper.h"

#include <algorithm>
#include <array>

namespace bestiary {

Paper paperOfLocaleSettings(const char* lcAll, const char* lcPaper, const char* lang) {
  for (const char* locale : {lcAll, lcPaper, lang}) {
    // The first non-empty setting decides alone: "C" ahead of "en_US" gives A4.
    if (locale && *locale) return paperOfLocale(locale);
  }
  return Paper::a4;
}

Paper paperOfLocale(std::string_view locale) {
  // The territories whose paper is Letter (glibc's LC_PAPER tables agree).
  static constexpr std::array<std::string_view, 14> kLetterTerritories = {
      "US", "CA", "MX", "CL", "CO", "VE", "PH", "CR", "GT", "PA", "SV", "DO", "NI", "PR"};
  const auto underscore = locale.find('_');
  if (underscore == std::string_view::npos) return Paper::a4;
  // "en_US.UTF-8" yields "US"; "en_" yields an empty territory, as substr accepts a start equal to
  // the length.
  const std::string_view territory = locale.substr(underscore + 1, 2);
  const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(), territory) !=
                      kLetterTerritories.end();
  return letter ? Paper::letter : Paper::a4;
}

std::optional<Paper> paperNamed(std::string_view name) {
  if (name == "a4") return Paper::a4;
  if (name == "letter") return Paper::letter;
  return std::nullopt;
}

}  // namespace bestiary
