#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sources/catalogue_items.h"

namespace bestiary {

// Reads items of a catalogue text one after another: items are separated by
// commas; a text item may be quoted (and then hold commas); a number item is
// written plainly. Every read consumes exactly one item and its comma.
class CatalogueReader : public CatalogueItems {
 public:
  explicit CatalogueReader(std::string_view text) : text_(text) {}

  void seekCatalogue(std::uint64_t offset) { cursor_ = offset; }
  std::uint64_t cursor() const { return cursor_; }

  // Fault 4 at the end of the text.
  std::string readCatalogueText() override;
  // Fault 4 at the end, fault 2 for a malformed number, fault 6 beyond the
  // float range; after a fault the cursor is back at the start of the item.
  float readCatalogueNumber() override;

 private:
  std::string_view text_;
  std::uint64_t cursor_ = 0;
};

}  // namespace bestiary
