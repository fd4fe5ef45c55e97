#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/creature_loader.h"
#include "rules/creature_record.h"
#include "sources/catalogue_items.h"
#include "sources/random.h"

namespace bestiary {

// A creature set of the user's, read from a set file and checked.
struct UserSet {
  std::string title;       // code page 437, as the menu lists it
  std::string modeLetter;  // "M" for people, "A" for animals
  std::filesystem::path source;
  // 25 items per creature in the catalogue's order: texts in code page 437,
  // numbers as the file writes them, so the catalogue's number reading gives
  // exactly the values the built-in text would.
  std::vector<std::string> items;
  // A set on the sheet's scale holds its creatures here instead.
  bool sheetScale = false;
  std::vector<SheetScaleCreature> sheetCreatures;

  int creatureCount() const;
};

// The set's items one after another, then the record that ends every set.
class UserSetItems : public CatalogueItems {
 public:
  explicit UserSetItems(const std::vector<std::string>& items);
  std::string readCatalogueText() override;
  float readCatalogueNumber() override;

 private:
  const std::string& next();

  const std::vector<std::string>& items_;
  std::size_t at_ = 0;
};

// Loads, converts and rolls the set with the catalogue's loader, the names
// returned as the built-in sets' are, for the menu to echo.
std::vector<std::string> loadUserSet(const UserSet& set, CreatureTable& table, RandomGenerator& random);

}  // namespace bestiary
