#pragma once

#include <string>

namespace bestiary {

// Where a loader takes its items from, one after another, each as a text or
// as a number: the built-in catalogue text, or the rows of a user's set file.
class CatalogueItems {
 public:
  virtual ~CatalogueItems() = default;
  virtual std::string readCatalogueText() = 0;
  virtual float readCatalogueNumber() = 0;
};

}  // namespace bestiary
