#include "sheet/sheet_printer.h"

#include <cstdint>
#include <cstring>

#include "text/cp437.h"

namespace bestiary {

LayoutText::LayoutText(std::string_view readable)
    : cp437(bestiary::cp437(readable)), utf8(utf8Of(cp437)), cp437Ended(cp437 + "\r\n"), utf8Ended(utf8 + "\n") {}

void SheetPrinter::print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd) {
  std::string& piece = startPiece();
  if (encoding_ == SheetEncoding::utf8) {
    layout.appendUtf8To(piece, values);
  } else {
    layout.appendTo(piece, values);
  }
  endPiece(lineEnd);
}

void SheetPrinter::printLines(const NumericTemplate& lines, std::span<const float> values) {
  if (document_ != nullptr) {
    if (encoding_ == SheetEncoding::utf8) {
      lines.appendUtf8To(*document_, values);
    } else {
      lines.appendTo(*document_, values);
    }
    return;
  }
  std::string filled;
  lines.appendTo(filled, values);
  std::string_view rest = filled;
  for (auto end = rest.find("\r\n"); end != std::string_view::npos; end = rest.find("\r\n")) {
    printCp437(rest.substr(0, end), true);
    rest.remove_prefix(end + 2);
  }
}

void SheetPrinter::printEach(const NumericTemplate& layout, std::span<const float> values) {
  if (document_ == nullptr) {
    for (const float value : values) print(layout, {value}, false);
  } else if (encoding_ == SheetEncoding::utf8) {
    layout.appendUtf8To(*document_, values);
  } else {
    layout.appendTo(*document_, values);
  }
}

void SheetPrinter::printCp437(std::string_view cp437Text, bool lineEnd) {
  if (encoding_ == SheetEncoding::cp437) {
    startPiece() += cp437Text;
  } else {
    appendUtf8LinesOf(startPiece(), cp437Text);
  }
  endPiece(lineEnd);
}

namespace {

// Characters from blank to tilde read the same in both encodings and hold no
// line end. Looked at eight at a time: a description runs to hundreds.
bool plainAscii(std::string_view text) {
  constexpr std::uint64_t kEveryByte = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  // Only where some byte is below limit does its subtraction borrow into a clear high bit.
  const auto anyBelow = [](std::uint64_t eight, std::uint64_t limit) {
    return ((eight - kEveryByte * limit) & ~eight & kHighBits) != 0;
  };
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + at, 8);
    if ((eight & kHighBits) != 0 || anyBelow(eight, 0x20) || anyBelow(eight ^ (kEveryByte * 0x7F), 1)) return false;
  }
  for (; at < text.size(); ++at) {
    if (text[at] < 0x20 || text[at] > 0x7E) return false;
  }
  return true;
}

}  // namespace

std::string_view SheetPrinter::cp437Of(std::string_view utf8Text) {
  if (plainAscii(utf8Text)) return utf8Text;
  cp437Text_.clear();
  appendCp437Of(cp437Text_, utf8Text);
  return cp437Text_;
}

void SheetPrinter::appendText(std::string& piece, std::string_view utf8Text) {
  if (plainAscii(utf8Text)) {
    piece += utf8Text;
  } else if (encoding_ == SheetEncoding::cp437) {
    appendCp437Of(piece, utf8Text);
  } else {
    // Through code page 437 and back: a character the page lacks faults as
    // in the file, and a CR LF among the text's bytes ends a line there too.
    scratch_.clear();
    appendCp437Of(scratch_, utf8Text);
    appendUtf8LinesOf(piece, scratch_);
  }
}

}  // namespace bestiary
