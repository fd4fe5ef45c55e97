#pragma once

#include <string>
#include <string_view>

#include "text/numeric_template.h"

namespace bestiary {

// Where a sheet's lines go: the screen, or the export file's bytes. Sheets
// print in pieces, each followed by a line end or not, exactly as the screen
// needs them for its wrapping.
class SheetPrinter {
 public:
  // The export file gets rows, the grid and the box the screen does not.
  explicit SheetPrinter(bool toFile) : toFile_(toFile) {}
  virtual ~SheetPrinter() = default;
  virtual void print(std::string_view text, bool lineEnd) = 0;
  // A template with the values formatted into its fields.
  void print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd);
  bool toFile() const { return toFile_; }
  // An empty buffer to put one printed piece together in, kept between
  // pieces so that rows cost no allocation; valid until the next print.
  std::string& pieceBuffer() {
    filled_.clear();
    return filled_;
  }

 private:
  bool toFile_;
  std::string filled_;
};

}  // namespace bestiary
