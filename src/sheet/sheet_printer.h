#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "text/numeric_template.h"

namespace bestiary {

// The encodings a sheet is printed in: code page 437 for the screen and the
// .DOC, UTF-8 for the text export.
enum class SheetEncoding : unsigned char { cp437, utf8 };

// A literal of the sheet's layouts in both encodings, converted once from the
// readable UTF-8 source text, so that no printer converts layouts per sheet;
// each also with the line end a document gives it.
struct LayoutText {
  explicit LayoutText(std::string_view readable);
  const std::string& in(SheetEncoding encoding) const { return encoding == SheetEncoding::utf8 ? utf8 : cp437; }
  // With CR LF in code page 437, LF in UTF-8.
  const std::string& endedIn(SheetEncoding encoding) const {
    return encoding == SheetEncoding::utf8 ? utf8Ended : cp437Ended;
  }
  std::string cp437;
  std::string utf8;
  std::string cp437Ended;
  std::string utf8Ended;
};

// Where a sheet's lines go: the screen, or the export file's bytes. Sheets
// print in pieces, each followed by a line end or not, exactly as the screen
// needs them for its wrapping.
class SheetPrinter {
 public:
  // The export file gets rows, the grid and the box the screen does not.
  // Every piece goes through print().
  explicit SheetPrinter(bool toFile, SheetEncoding encoding = SheetEncoding::cp437)
      : toFile_(toFile), encoding_(encoding) {}
  virtual ~SheetPrinter() = default;
  // A piece already in the printer's encoding.
  virtual void print(std::string_view text, bool lineEnd) = 0;
  void print(const LayoutText& text, bool lineEnd) {
    if (document_ != nullptr) {
      *document_ += lineEnd ? text.endedIn(encoding_) : text.in(encoding_);
    } else {
      print(text.in(encoding_), lineEnd);
    }
  }
  // A template with the values formatted into its fields.
  void print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd);
  // A template of whole lines (NumericTemplate::ofLines) with the values in
  // its fields: each line a piece with its line end; a document takes them
  // in one go.
  void printLines(const NumericTemplate& lines, std::span<const float> values);
  // A one-field template printed for each value, a piece each without a line
  // end; a document takes them in one go.
  void printEach(const NumericTemplate& layout, std::span<const float> values);
  // A piece put together in code page 437, in the printer's encoding.
  void printCp437(std::string_view cp437Text, bool lineEnd);
  bool toFile() const { return toFile_; }
  // Whether pieces go straight into a document's bytes.
  bool writesDocument() const { return document_ != nullptr; }
  SheetEncoding encoding() const { return encoding_; }
  // Where to put one piece together, in the printer's encoding; endPiece()
  // prints it. Rows thus cost no allocation, and a document's are written
  // in place. Valid until endPiece().
  std::string& startPiece() {
    if (document_ != nullptr) return *document_;
    filled_.clear();
    return filled_;
  }
  void endPiece(bool lineEnd) {
    if (document_ == nullptr) {
      print(filled_, lineEnd);
    } else if (lineEnd) {
      *document_ += lineEnd_;
    }
  }
  // An empty buffer to put a piece together in code page 437, for
  // printCp437(); valid until the next call.
  std::string& cp437Piece() {
    cp437Piece_.clear();
    return cp437Piece_;
  }
  // A sheet's own text (UTF-8) in code page 437: the text itself when it is
  // plain ASCII, else converted into a buffer of the printer's; valid until
  // the next call.
  std::string_view cp437Of(std::string_view utf8Text);
  // A sheet's own text (UTF-8), appended to a piece in the printer's
  // encoding: code page 437 as the file has it, or what that file's bytes
  // read as UTF-8 with one LF for each CR LF.
  void appendText(std::string& piece, std::string_view utf8Text);

 protected:
  // A document's printer: every piece is appended straight to document, each
  // line ended with CR LF in code page 437 and LF in UTF-8, without passing
  // through print().
  SheetPrinter(std::string& document, SheetEncoding encoding)
      : toFile_(true),
        encoding_(encoding),
        document_(&document),
        lineEnd_(encoding == SheetEncoding::utf8 ? "\n" : "\r\n") {}

 private:
  bool toFile_;
  SheetEncoding encoding_;
  std::string* document_ = nullptr;
  std::string_view lineEnd_;
  std::string filled_;
  std::string cp437Piece_;
  std::string cp437Text_;
  std::string scratch_;
};

}  // namespace bestiary
