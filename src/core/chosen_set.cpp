/*
 * Gives one set of answers for built-in and user sets alike. The user pointer decides: when it is
 * set, the data comes from that UserSet, otherwise the number selects a built-in set. The pointer
 * is only borrowed, so the UserSet must outlive the ChosenSet.
 */
#include "core/chosen_set.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "catalogue/menu_sets.h"
#include "sets/set_sources.h"
#include "sources/catalogue_reader.h"
#include "text/conversions.h"
#include "text/cp437.h"

namespace bestiary {

std::unique_ptr<CreatureTable> loadedSet(const ChosenSet& set, RandomGenerator& random) {
  auto table = std::make_unique<CreatureTable>();
  if (set.user) {
    loadUserSet(*set.user, *table, random);
  } else {
    CatalogueReader reader(builtinCatalogue());
    loadMenuSet(reader, *table, random, static_cast<float>(set.number));
  }
  return table;
}

std::string_view modeLetterOfSet(const ChosenSet& set) {
  if (set.user) return set.user->modeLetter;
  return modeLetterOf(static_cast<float>(set.number));
}

// Titles are indexed from 0 and sets from 1, so without a user set the number must be a valid
// built-in one; the default 0 would index before the table.
std::string setTitleOf(const ChosenSet& set) {
  return set.user ? set.user->title : std::string(kMenuTitles[set.number - 1]);
}

SheetOrigin setOrigin(const ChosenSet& set, int entry, int rerolls) {
  return {set.number, utf8Of(setTitleOf(set)), entry, "", rerolls};
}

int creatureCountOf(const CreatureTable& table) { return static_cast<int>(roundToWhole(table.creatureCount)); }

std::string setNumbersText(std::size_t userSetCount) {
  std::string text = "1-" + std::to_string(kCatalogueSets);
  if (userSetCount == 0) return text;
  text += " and " + std::to_string(kFirstUserSet);
  // Three user sets end at kFirstUserSet + 3 - 1.
  if (userSetCount > 1) text += "-" + std::to_string(kFirstUserSet + static_cast<long>(userSetCount) - 1);
  return text;
}

}  // namespace bestiary
