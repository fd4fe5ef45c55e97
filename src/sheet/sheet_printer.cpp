#include "sheet/sheet_printer.h"

#include "text/cp437.h"

namespace bestiary {

LayoutText::LayoutText(std::string_view readable) : cp437(bestiary::cp437(readable)), utf8(utf8Of(cp437)) {}

void SheetPrinter::print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd) {
  filled_.clear();
  if (encoding_ == SheetEncoding::utf8) {
    layout.appendUtf8To(filled_, values);
  } else {
    layout.appendTo(filled_, values);
  }
  print(filled_, lineEnd);
}

void SheetPrinter::printCp437(std::string_view cp437Text, bool lineEnd) {
  if (encoding_ == SheetEncoding::cp437) {
    print(cp437Text, lineEnd);
    return;
  }
  scratch_.clear();
  appendUtf8LinesOf(scratch_, cp437Text);
  print(scratch_, lineEnd);
}

namespace {

// Characters from blank to tilde read the same in both encodings and hold no
// line end.
bool plainAscii(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace

void SheetPrinter::appendText(std::string& piece, std::string_view utf8Text) {
  if (encoding_ == SheetEncoding::cp437) {
    appendCp437Of(piece, utf8Text);
  } else if (plainAscii(utf8Text)) {
    piece += utf8Text;
  } else {
    // Through code page 437 and back: a character the page lacks faults as
    // in the file, and a CR LF among the text's bytes ends a line there too.
    scratch_.clear();
    appendCp437Of(scratch_, utf8Text);
    appendUtf8LinesOf(piece, scratch_);
  }
}

}  // namespace bestiary
