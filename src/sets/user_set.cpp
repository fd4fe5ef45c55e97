#include "sets/user_set.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "sets/set_columns.h"
#include "sources/catalogue_reader.h"

namespace bestiary {

namespace {

// The terminator record's items as texts, read once from the catalogue's own.
const std::vector<std::string>& terminatorItems() {
  static const std::vector<std::string> items = [] {
    const std::string text = std::string(setTerminatorRecord()) + ",";
    CatalogueReader reader(text);
    std::vector<std::string> read;
    for (int i = 0; i < kRecordColumns; ++i) read.push_back(reader.readCatalogueText());
    return read;
  }();
  return items;
}

}  // namespace

int UserSet::creatureCount() const {
  if (sheetScale) return static_cast<int>(sheetCreatures.size());
  return static_cast<int>(items.size()) / kRecordColumns;
}

UserSetItems::UserSetItems(const std::vector<std::string>& items) : items_(items) {}

const std::string& UserSetItems::next() {
  const std::size_t at = at_++;
  if (at < items_.size()) return items_[at];
  // Past the terminator the items start over: the loader never reads that far.
  const std::vector<std::string>& terminator = terminatorItems();
  return terminator[(at - items_.size()) % terminator.size()];
}

std::string UserSetItems::readCatalogueText() { return next(); }

float UserSetItems::readCatalogueNumber() {
  // One number item through the catalogue's own reading.
  const std::string item = next() + ",";
  CatalogueReader reader(item);
  return reader.readCatalogueNumber();
}

std::vector<std::string> loadUserSet(const UserSet& set, CreatureTable& table, RandomGenerator& random) {
  if (set.sheetScale) return loadSheetScaleSet(set.sheetCreatures, table, random);
  UserSetItems items(set.items);
  return loadCreatureSet(items, table, random);
}

}  // namespace bestiary
