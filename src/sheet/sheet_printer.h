#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/numeric_template.h"

namespace bestiary {

// The encodings a sheet is printed in: code page 437 for the screen and the
// .DOC, UTF-8 for the text export.
enum class SheetEncoding : unsigned char { cp437, utf8 };

// A literal of the sheet's layouts in both encodings, converted once from the
// readable UTF-8 source text, so that no printer converts layouts per sheet.
struct LayoutText {
  explicit LayoutText(std::string_view readable);
  const std::string& in(SheetEncoding encoding) const { return encoding == SheetEncoding::utf8 ? utf8 : cp437; }
  std::string cp437;
  std::string utf8;
};

// Where a sheet's lines go: the screen, or the export file's bytes. Sheets
// print in pieces, each followed by a line end or not, exactly as the screen
// needs them for its wrapping.
class SheetPrinter {
 public:
  // The export file gets rows, the grid and the box the screen does not.
  explicit SheetPrinter(bool toFile, SheetEncoding encoding = SheetEncoding::cp437)
      : toFile_(toFile), encoding_(encoding) {}
  virtual ~SheetPrinter() = default;
  // A piece already in the printer's encoding.
  virtual void print(std::string_view text, bool lineEnd) = 0;
  void print(const LayoutText& text, bool lineEnd) { print(text.in(encoding_), lineEnd); }
  // A template with the values formatted into its fields.
  virtual void print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd);
  // A piece put together in code page 437, in the printer's encoding.
  void printCp437(std::string_view cp437Text, bool lineEnd);
  bool toFile() const { return toFile_; }
  SheetEncoding encoding() const { return encoding_; }
  // An empty buffer to put one printed piece together in, kept between
  // pieces so that rows cost no allocation; valid until the next print.
  std::string& pieceBuffer() {
    filled_.clear();
    return filled_;
  }
  // A sheet's own text (UTF-8), appended to a piece in the printer's
  // encoding: code page 437 as the file has it, or what that file's bytes
  // read as UTF-8 with one LF for each CR LF.
  void appendText(std::string& piece, std::string_view utf8Text);

 private:
  bool toFile_;
  SheetEncoding encoding_;
  std::string filled_;
  std::string scratch_;
};

}  // namespace bestiary
